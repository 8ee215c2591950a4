#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/files.hpp"

struct mpg123_handle_struct;

namespace platform {

// An mp3 file, decoded to 16-bit samples a block at a time.
class Mp3Decoder {
 public:
  // Opens a file and reads its format. With `isChecked` it also scans every frame for the exact length, and refuses a
  // file that holds fewer frames than its header promises, as a cut-off download does. On failure, `error` says why.
  static std::unique_ptr<Mp3Decoder> open(const std::string& path, bool isChecked, std::string& error);

  // A checked open of a resource; a failure is one console line.
  static std::unique_ptr<Mp3Decoder> openResource(const Files& files, std::string_view path,
                                                  const std::function<void(std::string_view)>& console);

  int rate() const { return static_cast<int>(rate_); }
  int channels() const { return channels_; }
  std::int64_t frames() const { return frames_; }  // Sample frames, after a checked open.
  double seconds() const { return static_cast<double>(frames_) / static_cast<double>(rate_); }

  // Fills `samples`, interleaved, and gives the number of sample frames written: fewer only at the end.
  std::size_t read(std::span<std::int16_t> samples);
  bool rewind();

 private:
  struct Close {
    void operator()(mpg123_handle_struct* handle) const;
  };

  explicit Mp3Decoder(std::unique_ptr<mpg123_handle_struct, Close> handle) : handle_(std::move(handle)) {}

  std::unique_ptr<mpg123_handle_struct, Close> handle_;
  long rate_ = 0;
  int channels_ = 0;
  std::int64_t frames_ = 0;
};

}  // namespace platform
