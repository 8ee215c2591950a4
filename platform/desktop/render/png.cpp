/*
 * Reads and writes PNG files as 8-bit RGBA, using libpng for the pixels and plain file reads for
 * the size alone. A libpng error goes through onError, which stores the message in the caller's
 * ErrorSink and jumps back to the setjmp in decodeInto or writeFrom. Those return false, and
 * decode or write then frees the libpng structures and turns the message into the sentence it
 * returns.
 */
#include "platform/desktop/render/png.hpp"

#include <png.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <memory>

namespace platform::png {
namespace {

constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// The end chunk carries no data, so its bytes are the same in every PNG and can be compared whole.
constexpr std::array<std::uint8_t, 12> kEnd{0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xae, 0x42, 0x60, 0x82};
// Bounds each side when reading; a square picture at this limit takes 16384 * 16384 * 4 bytes, or
// 1 GiB.
constexpr int kLargestSide = 16384;

// Each byte is widened before its shift, so a high first byte cannot run into an int's sign bit.
// Bytes 0, 0, 1, 2 give 258.
std::uint32_t bigEndian(const std::uint8_t* bytes) {
  return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

// unique_ptr skips its deleter for null, so a failed fopen never reaches fclose.
struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// libpng reports errors by longjmp; its message is kept here for the caller.
struct ErrorSink {
  std::string message;
};

// libpng requires that this handler not return. The message is copied first, since control leaves
// at the jump.
void onError(png_structp reader, png_const_charp message) {
  static_cast<ErrorSink*>(png_get_error_ptr(reader))->message = message;
  png_longjmp(reader, 1);
}

void onWarning(png_structp, png_const_charp) {}

struct Source {
  std::string_view bytes;
  std::size_t offset = 0;
};

// The offset never passes the size, so the subtraction cannot wrap. With 4 bytes left and 8 asked
// for, png_error jumps out before anything is copied.
void readFrom(png_structp reader, png_bytep out, png_size_t count) {
  auto& source = *static_cast<Source*>(png_get_io_ptr(reader));
  if (source.bytes.size() - source.offset < count) png_error(reader, "the file ends too soon");
  std::memcpy(out, source.bytes.data() + source.offset, count);
  source.offset += count;
}

// Decodes into `pixels`; kept free of C++ objects with destructors between setjmp and longjmp.
bool decodeInto(png_structp reader, png_infop info, Source& source, Pixels& pixels, std::vector<png_bytep>& rows) {
  // Returns zero when first called and nonzero after a jump. The buffers belong to the caller, so
  // they are still destroyed normally.
  if (setjmp(png_jmpbuf(reader))) return false;
  png_set_read_fn(reader, &source, readFrom);
  png_read_info(reader, info);
  const auto width = png_get_image_width(reader, info);
  const auto height = png_get_image_height(reader, info);
  if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide) png_error(reader, "unusable size");
  // These conversions bring every colour type and depth to four bytes a pixel, the row size
  // allocated below; they must be set before png_read_update_info applies them.
  png_set_expand(reader);
  png_set_strip_16(reader);
  png_set_gray_to_rgb(reader);
  png_set_add_alpha(reader, 0xff, PNG_FILLER_AFTER);
  png_set_interlace_handling(reader);
  png_read_update_info(reader, info);
  pixels.width = static_cast<int>(width);
  pixels.height = static_cast<int>(height);
  pixels.rgba.resize(std::size_t{width} * height * 4);
  rows.resize(height);
  // The pointers are taken after the resize; resizing rgba again would leave them dangling.
  for (std::size_t row = 0; row < height; ++row) rows[row] = pixels.rgba.data() + row * width * 4;
  png_read_image(reader, rows.data());
  // Reads on to the end chunk, so data cut off after the last row still fails.
  png_read_end(reader, nullptr);
  return true;
}

bool writeFrom(png_structp writer, png_infop info, std::FILE* file, const Pixels& pixels,
               std::vector<png_bytep>& rows) {
  if (setjmp(png_jmpbuf(writer))) return false;
  png_init_io(writer, file);
  png_set_IHDR(writer, info, static_cast<png_uint_32>(pixels.width), static_cast<png_uint_32>(pixels.height), 8,
               PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(writer, info);
  png_write_image(writer, rows.data());
  png_write_end(writer, nullptr);
  return true;
}

}  // namespace

Result<Size> readSize(const std::string& file) {
  const File handle(std::fopen(file.c_str(), "rb"));
  if (!handle) return std::string("cannot be opened");
  // Signature 8, chunk length 4, chunk name 4, width 4, height 4: hence the name at 12 and the
  // sides at 16 and 20.
  std::array<std::uint8_t, 24> head{};
  std::array<std::uint8_t, 12> tail{};
  if (std::fread(head.data(), 1, head.size(), handle.get()) != head.size() ||
      std::memcmp(head.data(), kSignature.data(), kSignature.size()) != 0 || std::memcmp(&head[12], "IHDR", 4) != 0) {
    return std::string("is not a PNG file");
  }
  if (std::fseek(handle.get(), -static_cast<long>(tail.size()), SEEK_END) != 0 ||
      std::fread(tail.data(), 1, tail.size(), handle.get()) != tail.size() || tail != kEnd) {
    return std::string("is truncated: it does not end with the PNG end chunk");
  }
  // A side of 2^31 or more turns negative here and is caught by the check for <= 0.
  const Size size{static_cast<int>(bigEndian(&head[16])), static_cast<int>(bigEndian(&head[20]))};
  if (size.width <= 0 || size.height <= 0 || size.width > kLargestSide || size.height > kLargestSide) {
    return std::string("has an unusable size");
  }
  return size;
}

Result<Pixels> decode(std::string_view bytes) {
  if (bytes.size() < kSignature.size() || std::memcmp(bytes.data(), kSignature.data(), kSignature.size()) != 0) {
    return std::string("is not a PNG file");
  }
  ErrorSink sink;
  png_structp reader = png_create_read_struct(PNG_LIBPNG_VER_STRING, &sink, onError, onWarning);
  if (!reader) return std::string("cannot be read: out of memory");
  png_infop info = png_create_info_struct(reader);
  Source source{bytes};
  Pixels pixels;
  std::vector<png_bytep> rows;
  // Without an info structure nothing is decoded and the sink stays empty, which is reported as
  // out of memory.
  const bool isRead = info && decodeInto(reader, info, source, pixels, rows);
  png_destroy_read_struct(&reader, info ? &info : nullptr, nullptr);
  if (!isRead) return "is damaged (" + (sink.message.empty() ? std::string("out of memory") : sink.message) + ")";
  return pixels;
}

std::string write(const std::string& file, const Pixels& pixels) {
  const File handle(std::fopen(file.c_str(), "wb"));
  if (!handle) return "cannot open " + file + " for writing";
  ErrorSink sink;
  png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, &sink, onError, onWarning);
  png_infop info = writer ? png_create_info_struct(writer) : nullptr;
  // Needs rgba to hold width * height * 4 bytes, as the row pointers are computed without a check.
  std::vector<png_bytep> rows(static_cast<std::size_t>(pixels.height));
  for (std::size_t row = 0; row < rows.size(); ++row) {
    rows[row] = const_cast<png_bytep>(pixels.rgba.data() + row * static_cast<std::size_t>(pixels.width) * 4);
  }
  // Flushing here makes a failure to write out buffered bytes count; FileCloser ignores what
  // fclose returns.
  const bool isWritten = info && writeFrom(writer, info, handle.get(), pixels, rows) && std::fflush(handle.get()) == 0;
  png_destroy_write_struct(&writer, info ? &info : nullptr);
  if (!isWritten) return "cannot write " + file + (sink.message.empty() ? "" : ": " + sink.message);
  return {};
}

}  // namespace platform::png
