/*
 * Opens either the default sound card or a loopback device, then gives both their context through
 * one shared path. Failure at any stage yields null, and the destructor undoes whatever had been
 * set up by then.
 */
#include "platform/desktop/al_output.hpp"

namespace platform {

std::unique_ptr<AlOutput> AlOutput::open(int frequency) {
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) return nullptr;
  // OpenAL reads name and value pairs up to the closing 0.
  const ALCint attributes[] = {ALC_FREQUENCY, frequency, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
  return start(device, nullptr, attributes);
}

std::unique_ptr<AlOutput> AlOutput::openLoopback(int frequency) {
  const auto openDevice =
      reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  // Extension functions are looked up at run time, and loopback needs both.
  const auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
  if (!openDevice || !render) return nullptr;
  ALCdevice* device = openDevice(nullptr);
  if (!device) return nullptr;
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT,
                               ALC_FLOAT_SOFT,           ALC_FREQUENCY, frequency,
                               ALC_OUTPUT_LIMITER_SOFT,  ALC_TRUE,      0};
  return start(device, render, attributes);
}

std::unique_ptr<AlOutput> AlOutput::start(ALCdevice* device, LPALCRENDERSAMPLESSOFT render, const ALCint* attributes) {
  // Takes ownership of the device first, so the null return below still closes it.
  std::unique_ptr<AlOutput> output(new AlOutput(device, render));
  output->context_ = alcCreateContext(device, attributes);
  if (!output->context_ || !alcMakeContextCurrent(output->context_)) return nullptr;
  return output;
}

AlOutput::~AlOutput() {
  if (context_) {
    // A context should not be current when it is destroyed.
    if (alcGetCurrentContext() == context_) alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
  }
  alcCloseDevice(device_);
}

void AlOutput::render(std::span<float> samples) {
  // OpenAL counts frames; in mono one frame is one float.
  if (render_) render_(device_, samples.data(), static_cast<ALCsizei>(samples.size()));
}

}  // namespace platform
