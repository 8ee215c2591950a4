#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/crypto.hpp"

namespace qox {

// The standard alphabet with "=" padding.
std::string toBase64(const platform::Bytes& bytes);
std::optional<platform::Bytes> fromBase64(std::string_view text);  // Nothing for anything but well-formed Base64.

}  // namespace qox
