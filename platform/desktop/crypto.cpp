/*
 * Wraps OpenSSL's key derivation, random source and constant-time comparison, turning failures
 * into an empty result or false.
 */
#include "platform/crypto.hpp"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <limits>

namespace platform {

Bytes pbkdf2Sha256(std::string_view password, std::span<const std::uint8_t> salt, int iterations, std::size_t length) {
  // OpenSSL takes these lengths as int, so larger sizes are refused before the casts below could
  // change them.
  constexpr auto kLargest = static_cast<std::size_t>(std::numeric_limits<int>::max());
  if (iterations < 1 || length == 0 || length > kLargest || password.size() > kLargest || salt.size() > kLargest) {
    return {};
  }
  Bytes key(length);
  const int isDone =
      PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(), static_cast<int>(salt.size()),
                        iterations, EVP_sha256(), static_cast<int>(length), key.data());
  return isDone == 1 ? key : Bytes{};
}

Bytes secureRandomBytes(std::size_t count) {
  if (count > static_cast<std::size_t>(std::numeric_limits<int>::max())) return {};
  Bytes bytes(count);
  // The buffer is returned only on exactly 1, since RAND_bytes reports failure with other values.
  return RAND_bytes(bytes.data(), static_cast<int>(count)) == 1 ? bytes : Bytes{};
}

bool sameBytes(std::span<const std::uint8_t> first, std::span<const std::uint8_t> second) {
  // Lengths must match first, because CRYPTO_memcmp reads the same count from both.
  return first.size() == second.size() && CRYPTO_memcmp(first.data(), second.data(), first.size()) == 0;
}

}  // namespace platform
