/*
 * Feeds SDL's audio callback from a Mixer. The game's calls and the callback take the same mutex,
 * so the voices never change in the middle of a mix. device_ decides who moves them on: while it
 * is 0, frameDone skips them by one game frame; after that the callback's render does.
 */
#include "runtime/audio/SdlAudio.h"

#include <cstdio>

#include "runtime/audio/NullAudio.h"

namespace rt {

std::unique_ptr<SdlAudio> SdlAudio::open() {
  std::unique_ptr<SdlAudio> audio(new SdlAudio);
  // The thread works on a bare pointer, which stays valid because the destructor waits for the
  // thread.
  audio->opening_ = SDL_CreateThread(
      [](void* self) {
        static_cast<SdlAudio*>(self)->openDevice();
        return 0;
      },
      "audio opening", audio.get());
  if (!audio->opening_) audio->openDevice();  // no thread to be had: here, then
  return audio;
}

void SdlAudio::openDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "audio: SDL audio unavailable (%s); running silent\n", SDL_GetError());
    return;
  }
  subsystem_ = true;
  SDL_AudioSpec want{};
  want.freq = kSampleRate;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = &SdlAudio::callback;
  want.userdata = this;
  // No changes allowed: SDL converts to whatever the device really takes.
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (device == 0) {
    std::fprintf(stderr, "audio: no audio device (%s); running silent\n", SDL_GetError());
    return;
  }
  // SDL opens devices paused; the callback runs only from here on.
  SDL_PauseAudioDevice(device, 0);
  device_ = device;
}

// The wait comes first, since the opening thread writes the two members read after it. Closing the
// device ends the callbacks before the mixer is destroyed. The subsystem is shut down even if no
// device opened.
SdlAudio::~SdlAudio() {
  if (opening_) SDL_WaitThread(opening_, nullptr);
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// A stereo frame is 4 bytes, so a buffer of 4096 bytes asks for 1024 frames.
void SdlAudio::callback(void* self, Uint8* stream, int bytes) {
  auto* audio = static_cast<SdlAudio*>(self);
  const std::lock_guard lock(audio->mixing_);
  audio->mixer_.render(reinterpret_cast<std::int16_t*>(stream), bytes / static_cast<int>(2 * sizeof(std::int16_t)));
}

void SdlAudio::frameDone() {
  if (device_ != 0) return;
  const std::lock_guard lock(mixing_);
  mixer_.skip(kSamplesPerGameFrame);
}

// A sound not made yet is made before the lock is taken, so that the callback never waits for it.
void SdlAudio::play(const Sound& sound, bool loop) {
  sound.samples();
  const std::lock_guard lock(mixing_);
  mixer_.play(sound, loop);
}

void SdlAudio::playAt(const Sound& sound, double x, double y, double nearDistance, double farDistance, bool loop) {
  sound.samples();
  const std::lock_guard lock(mixing_);
  mixer_.playAt(sound, x, y, nearDistance, farDistance, loop);
}

bool SdlAudio::isPlaying(const Sound& sound) const {
  const std::lock_guard lock(mixing_);
  return mixer_.isPlaying(sound);
}

void SdlAudio::stop(const Sound& sound) {
  const std::lock_guard lock(mixing_);
  mixer_.stop(sound);
}

void SdlAudio::stopAll() {
  const std::lock_guard lock(mixing_);
  mixer_.stopAll();
}

void SdlAudio::setListener(double x, double y) {
  const std::lock_guard lock(mixing_);
  mixer_.setListener(x, y);
}

std::unique_ptr<Audio> openAudio() { return SdlAudio::open(); }

}  // namespace rt
