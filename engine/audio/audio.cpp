/*
 * Passes each call on to the mixer of the running engine, and does without when there is none:
 * actions are skipped, and questions get an empty sound, 0 or false. Nothing is kept here between
 * calls.
 */
#include "engine/audio/audio.hpp"

#include "engine/engine.hpp"

namespace engine::audio {
namespace {

// Asked for afresh by each function, since a pointer kept from an earlier call could outlive its
// engine.
Mixer* mixer() { return Engine::isRunning() ? &Engine::running().mixer : nullptr; }

Sound loadReported(std::string_view path, bool isStream) {
  Mixer* running = mixer();
  if (!running) return {};
  const Sound sound = running->load(path, isStream);
  // The caller still gets the empty sound back and can carry on with it.
  if (!sound) Engine::running().reportMissing(path);
  return sound;
}

}  // namespace

Sound load(std::string_view path) { return loadReported(path, false); }
Sound loadStream(std::string_view path) { return loadReported(path, true); }

void release(Sound sound) {
  if (Mixer* running = mixer()) running->release(sound);
}

int play(Sound sound, PlayOptions options) {
  Mixer* running = mixer();
  // Without an engine the options are dropped along with the play, so here no completion follows
  // the 0, unlike for a sound that is not loaded.
  return running ? running->play(sound, std::move(options)) : 0;
}

void stop(int channel) {
  if (Mixer* running = mixer()) running->stop(channel);
}

void stopAll() {
  if (Mixer* running = mixer()) running->stopAll();
}

void pause(int channel) {
  if (Mixer* running = mixer()) running->pause(channel);
}

void resume(int channel) {
  if (Mixer* running = mixer()) running->resume(channel);
}

bool isPlaying(int channel) {
  const Mixer* running = mixer();
  // False here does not mean paused: with no engine, `isPaused` is false as well.
  return running && running->isPlaying(channel);
}

bool isPaused(int channel) {
  const Mixer* running = mixer();
  return running && running->isPaused(channel);
}

void setVolume(int channel, double volume) {
  if (Mixer* running = mixer()) running->setVolume(channel, volume);
}

double volume(int channel) {
  const Mixer* running = mixer();
  return running ? running->volume(channel) : 0;
}

void fade(int channel, Millis time, double volume) {
  if (Mixer* running = mixer()) running->fade(channel, time, volume);
}

void fadeOut(int channel, Millis time) {
  if (Mixer* running = mixer()) running->fadeOut(channel, time);
}

void setPitch(int channel, double pitch) {
  if (Mixer* running = mixer()) running->setPitch(channel, pitch);
}

void reserveChannels(int count) {
  if (Mixer* running = mixer()) running->reserveChannels(count);
}

}  // namespace engine::audio
