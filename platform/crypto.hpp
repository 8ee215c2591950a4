#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace platform {

using Bytes = std::vector<std::uint8_t>;

// PBKDF2 with HMAC-SHA-256, `length` bytes of key. Empty when asked for no iterations or no bytes.
Bytes pbkdf2Sha256(std::string_view password, std::span<const std::uint8_t> salt, int iterations, std::size_t length);

// Bytes from the system's secure random source; empty when it cannot give them.
Bytes secureRandomBytes(std::size_t count);

// Whether both hold the same bytes, in a time that depends only on their lengths, so that how long a refusal takes
// tells a guesser nothing.
bool sameBytes(std::span<const std::uint8_t> first, std::span<const std::uint8_t> second);

}  // namespace platform
