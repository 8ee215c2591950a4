/*
 * Decodes mp3 files through mpg123 into interleaved 16-bit samples. `openResource` finds the file
 * and calls `open`, which fixes the output format and, if asked, scans the file for its true
 * length. After that `read` hands out blocks from the current position until the sound ends, and
 * `rewind` starts it over.
 */
#include "platform/desktop/mp3_decoder.hpp"

#include <fmt/core.h>
#include <mpg123.h>

#include <filesystem>

namespace platform {

void Mp3Decoder::Close::operator()(mpg123_handle_struct* handle) const { mpg123_delete(handle); }

std::unique_ptr<Mp3Decoder> Mp3Decoder::open(const std::string& path, bool isChecked, std::string& error) {
  [[maybe_unused]] static const int initialised = mpg123_init();  // Needed by older versions of the library only.
  int status = MPG123_OK;
  std::unique_ptr<mpg123_handle_struct, Close> handle(mpg123_new(nullptr, &status));
  if (!handle) {
    error = mpg123_plain_strerror(status);
    return nullptr;
  }
  mpg123_param(handle.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0);  // Failures reach the console as one line of ours.
  // All output formats are cleared, then only signed 16-bit is allowed at each rate the library
  // knows. `read` relies on this, as it writes straight into 16-bit samples.
  mpg123_format_none(handle.get());
  const long* rates = nullptr;
  std::size_t rateCount = 0;
  mpg123_rates(&rates, &rateCount);
  for (std::size_t index = 0; index < rateCount; ++index) {
    mpg123_format(handle.get(), rates[index], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
  }
  if (mpg123_open(handle.get(), path.c_str()) != MPG123_OK) {
    error = "cannot be opened";
    return nullptr;
  }
  std::unique_ptr<Mp3Decoder> decoder(new Mp3Decoder(std::move(handle)));
  mpg123_handle* raw = decoder->handle_.get();
  int encoding = 0;
  // Asking for the format makes the library read up to the first frame, so a file without any mp3
  // data fails here and not at the first `read`.
  if (mpg123_getformat(raw, &decoder->rate_, &decoder->channels_, &encoding) != MPG123_OK) {
    error = "holds no mp3 sound";
    return nullptr;
  }
  // An unchecked open stops here with `frames_` still 0, so `seconds` gives 0 as well.
  if (!isChecked) return decoder;

  // Only an encoder's tag tells the real frame count; without one the library guesses it from the file's size.
  long encoderDelay = -1;
  double unused = 0;
  mpg123_getstate(raw, MPG123_ENC_DELAY, &encoderDelay, &unused);
  // This must be read before the scan, which replaces the promised count with the counted one.
  const off_t promised = mpg123_framelength(raw);
  if (mpg123_scan(raw) != MPG123_OK) {
    error = "cannot be read";
    return nullptr;
  }
  const off_t found = mpg123_framelength(raw);
  // With a tag that promises 1000 frames and a scan that finds 600, the file is refused. Without a
  // tag the delay stays -1 and the count is not compared.
  if (encoderDelay >= 0 && found < promised) {
    error = fmt::format("is cut short: {} of {} frames", found, promised);
    return nullptr;
  }
  // This length is in samples per channel, unlike the mp3 frames compared above, and is exact only
  // after the scan.
  decoder->frames_ = mpg123_length(raw);
  if (decoder->frames_ <= 0) {
    error = "holds no mp3 sound";
    return nullptr;
  }
  if (!decoder->rewind()) {
    error = "cannot be read";
    return nullptr;
  }
  return decoder;
}

std::unique_ptr<Mp3Decoder> Mp3Decoder::openResource(const Files& files, std::string_view path,
                                                     const std::function<void(std::string_view)>& console) {
  std::string error;
  std::unique_ptr<Mp3Decoder> decoder;
  const std::optional<std::string> located = files.locate(Folder::Resources, path);
  std::error_code ignored;
  if (!located) {
    error = "lies outside the resources";
  } else if (!std::filesystem::is_regular_file(*located, ignored)) {
    error = "is missing";
  } else {
    decoder = open(*located, true, error);
  }
  if (!decoder && console) console(fmt::format("sound {} {}", path, error));
  return decoder;
}

std::size_t Mp3Decoder::read(std::span<std::int16_t> samples) {
  const std::size_t frameBytes = sizeof(std::int16_t) * static_cast<std::size_t>(channels_);
  auto* bytes = reinterpret_cast<unsigned char*>(samples.data());
  // Only whole sample frames are asked for: room for 5 stereo samples is 10 bytes, which rounds
  // down to 8, or 2 frames.
  const std::size_t wanted = samples.size_bytes() / frameBytes * frameBytes;
  std::size_t filled = 0;
  while (filled < wanted) {
    std::size_t done = 0;
    const int status = mpg123_read(handle_.get(), bytes + filled, wanted - filled, &done);
    // The bytes are counted before the status is looked at, because the library can hand over the
    // last samples together with its end status.
    filled += done;
    if (status == MPG123_NEW_FORMAT) {
      long rate = 0;
      int channels = 0, encoding = 0;
      mpg123_getformat(handle_.get(), &rate, &channels, &encoding);
      if (rate != rate_ || channels != channels_) break;  // A file that changes its format midway ends there.
    } else if (status != MPG123_OK || done == 0) {
      break;
    }
  }
  return filled / frameBytes;
}

bool Mp3Decoder::rewind() { return mpg123_seek(handle_.get(), 0, SEEK_SET) >= 0; }

}  // namespace platform
