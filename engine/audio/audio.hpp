#pragma once

#include <string_view>

#include "engine/audio/sound.hpp"

namespace engine {

// Sound for the app, on the running engine's mixer: channels numbered from 1 to 32 that keep their volume between
// plays, whose plays complete on the frame after they end or are stopped. Without an engine, calls do nothing.
namespace audio {

Sound load(std::string_view path);        // Decoded whole: effects and words. A failure is reported as missing.
Sound loadStream(std::string_view path);  // Decoded as it plays: music.
void release(Sound sound);                // Stops its plays first.

// Gives the channel, or 0 when the sound is not loaded; such a play still completes, on the next frame.
int play(Sound sound, PlayOptions options = {});
void stop(int channel);  // The play completes.
void stopAll();
void pause(int channel);  // No completion.
void resume(int channel);
bool isPlaying(int channel);  // Something plays there and is not paused.
bool isPaused(int channel);

void setVolume(int channel, double volume);  // From 0 to 1; it lasts between plays.
double volume(int channel);
void fade(int channel, Millis time, double volume);
void fadeOut(int channel, Millis time);    // And stops the play, leaving the channel's volume at 0.
void setPitch(int channel, double pitch);  // Of what plays now: its length changes. Each play starts at 1.

void reserveChannels(int count);  // Channels 1 to `count` play only when named.

}  // namespace audio
}  // namespace engine
