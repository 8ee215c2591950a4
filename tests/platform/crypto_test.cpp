/*
 * Checks the key derivation, random bytes and byte comparison of the platform's crypto against
 * known answers and edge cases. Derived keys are turned into hex, so that a mismatch prints in the
 * same form as the expected text.
 */
#include "platform/crypto.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::Bytes;

std::string hex(const Bytes& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  // The high half of the byte comes first: 0x4d becomes "4d".
  for (const std::uint8_t byte : bytes) text += {kDigits[byte >> 4], kDigits[byte & 15]};
  return text;
}

// Copies by length and not up to a NUL, which the last vector below needs.
Bytes bytesOf(std::string_view text) { return {text.begin(), text.end()}; }

TEST(Crypto, Pbkdf2MatchesPublishedVectors) {
  struct Vector {
    std::string_view password, salt;
    int iterations;
    std::string_view key;
  };
  for (const auto& [password, salt, iterations, key] : std::initializer_list<Vector>{
           // The two PBKDF2-HMAC-SHA-256 vectors of the scrypt standard (RFC 7914, section 11).
           {"passwd", "salt", 1,
            "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
            "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783"},
           {"Password", "NaCl", 80000,
            "4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56"
            "a1d425a1225833549adb841b51c9b3176a272bdebba1d078478f62b397f33c8d"},
           // The RFC 6070 inputs, as widely published for SHA-256; the last has NULs in both.
           {"password", "salt", 4096, "c5e99f135ad1f1ab1a7a8b1647f2e6c444cbc2788dc83cdd2b05aa5405d79f43"},
           {std::string_view("pass\0word", 9), std::string_view("sa\0lt", 5), 4096, "89b69d0516f829893c696226650a8687"},
       }) {
    SCOPED_TRACE(password);
    // Two hex digits make a byte, so the expected text sets the length asked for: 128 digits ask
    // for 64 bytes, two SHA-256 outputs, and 32 digits for 16, half of one.
    EXPECT_EQ(hex(platform::pbkdf2Sha256(password, bytesOf(salt), iterations, key.size() / 2)), key);
  }
}

// No iterations or no length gives an empty key, not an exception, so callers have to look for it.
TEST(Crypto, Pbkdf2RefusesEmptyParameters) {
  EXPECT_TRUE(platform::pbkdf2Sha256("1234", bytesOf("salt"), 0, 32).empty());
  EXPECT_TRUE(platform::pbkdf2Sha256("1234", bytesOf("salt"), 1, 0).empty());
}

TEST(Crypto, RandomBytesComeInTheCountAskedAndDiffer) {
  const Bytes first = platform::secureRandomBytes(16), second = platform::secureRandomBytes(16);
  EXPECT_EQ(first.size(), 16u);
  EXPECT_NE(first, second);
  EXPECT_TRUE(platform::secureRandomBytes(0).empty());
}

TEST(Crypto, SameBytesComparesContentAndLength) {
  EXPECT_TRUE(platform::sameBytes(bytesOf("key"), bytesOf("key")));
  EXPECT_FALSE(platform::sameBytes(bytesOf("key"), bytesOf("kez")));
  // A matching beginning is not enough.
  EXPECT_FALSE(platform::sameBytes(bytesOf("key"), bytesOf("ke")));
  EXPECT_TRUE(platform::sameBytes({}, {}));
}

}  // namespace
