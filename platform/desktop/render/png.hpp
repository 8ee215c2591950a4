#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform::png {

// Straight (not premultiplied) RGBA, top row first.
struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

struct Size {
  int width = 0;
  int height = 0;
};

// Either what was read or a sentence saying why not.
template <typename T>
using Result = std::variant<T, std::string>;

// Reads the header and checks that the file ends as a PNG does, so that a truncated file is found without decoding.
Result<Size> readSize(const std::string& file);

Result<Pixels> decode(std::string_view bytes);

// Writes the pixels as an 8-bit RGBA PNG. Gives an empty string on success.
std::string write(const std::string& file, const Pixels& pixels);

}  // namespace platform::png
