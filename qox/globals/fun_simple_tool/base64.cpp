/*
 * Converts between bytes and Base64 text through a 24-bit group, three bytes to four characters.
 * Empty input gives an empty result in both directions, not a failure.
 */
#include "qox/globals/fun_simple_tool/base64.hpp"

namespace qox {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int valueOf(char c) {
  // "=" is not in the alphabet, so padding anywhere but at the very end comes out as -1 and fails
  // the decoding.
  const std::size_t at = kAlphabet.find(c);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

}  // namespace

std::string toBase64(const platform::Bytes& bytes) {
  std::string text;
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t count = std::min<std::size_t>(3, bytes.size() - i);
    std::uint32_t group = 0;
    for (std::size_t k = 0; k < 3; ++k) group = group << 8 | (k < count ? bytes[i + k] : 0);
    // `count` bytes fill `count` + 1 characters: the single byte 0x4D makes the group 0x4D0000 and
    // the text "TQ==".
    for (std::size_t k = 0; k < 4; ++k) text += k <= count ? kAlphabet[group >> (18 - 6 * k) & 63] : '=';
  }
  return text;
}

std::optional<platform::Bytes> fromBase64(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  platform::Bytes bytes;
  for (std::size_t i = 0; i < text.size(); i += 4) {
    const bool isLast = i + 4 == text.size();
    const int padding = isLast ? (text[i + 3] == '=') + (text[i + 2] == '=') : 0;
    // A lone "=" must come last, so "TQ=A" is refused.
    if (padding == 1 && text[i + 2] == '=') return std::nullopt;
    std::uint32_t group = 0;
    for (int k = 0; k < 4; ++k) {
      const int value = k >= 4 - padding ? 0 : valueOf(text[i + k]);
      if (value < 0) return std::nullopt;
      group = group << 6 | static_cast<std::uint32_t>(value);
    }
    for (int k = 0; k < 3 - padding; ++k) bytes.push_back(static_cast<std::uint8_t>(group >> (16 - 8 * k) & 0xff));
  }
  return bytes;
}

}  // namespace qox
