#pragma once

#include <AL/alc.h>
#include <AL/alext.h>

#include <memory>
#include <span>

namespace platform {

// An OpenAL output and its context, current while it lives. The output limiter is on: copies of a loud sound that
// play together would clip without it.
class AlOutput {
 public:
  static std::unique_ptr<AlOutput> open(int frequency);  // Null without a sound card.
  // An output that renders only when asked, into mono floats: the same samples on every run.
  static std::unique_ptr<AlOutput> openLoopback(int frequency);

  AlOutput(const AlOutput&) = delete;
  AlOutput& operator=(const AlOutput&) = delete;
  ~AlOutput();

  bool isLoopback() const { return render_ != nullptr; }
  void render(std::span<float> samples);  // Loopback only.

 private:
  AlOutput(ALCdevice* device, LPALCRENDERSAMPLESSOFT render) : device_(device), render_(render) {}
  static std::unique_ptr<AlOutput> start(ALCdevice* device, LPALCRENDERSAMPLESSOFT render, const ALCint* attributes);

  ALCdevice* device_;
  LPALCRENDERSAMPLESSOFT render_;
  ALCcontext* context_ = nullptr;
};

}  // namespace platform
