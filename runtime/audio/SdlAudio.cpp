#include "runtime/audio/SdlAudio.h"

#include <cstdio>

#include "runtime/audio/NullAudio.h"

namespace rt {

std::unique_ptr<SdlAudio> SdlAudio::open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "audio: SDL audio unavailable (%s); running silent\n", SDL_GetError());
    return nullptr;
  }
  std::unique_ptr<SdlAudio> audio(new SdlAudio);
  SDL_AudioSpec want{};
  want.freq = kSampleRate;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = &SdlAudio::callback;
  want.userdata = audio.get();
  // No changes allowed: SDL converts to whatever the device really takes.
  audio->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (audio->device_ == 0) {
    std::fprintf(stderr, "audio: no audio device (%s); running silent\n", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  SDL_PauseAudioDevice(audio->device_, 0);
  return audio;
}

SdlAudio::~SdlAudio() {
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// SDL holds the device lock while it runs the callback, the same lock every call below takes.
void SdlAudio::callback(void* self, Uint8* stream, int bytes) {
  static_cast<SdlAudio*>(self)->mixer_.render(reinterpret_cast<std::int16_t*>(stream),
                                              bytes / static_cast<int>(2 * sizeof(std::int16_t)));
}

// A sound not made yet is made before the lock is taken, so that the callback never waits for it.
void SdlAudio::play(const Sound& sound, bool loop) {
  sound.samples();
  Lock lock(device_);
  mixer_.play(sound, loop);
}

void SdlAudio::playAt(const Sound& sound, double x, double y, double nearDistance, double farDistance, bool loop) {
  sound.samples();
  Lock lock(device_);
  mixer_.playAt(sound, x, y, nearDistance, farDistance, loop);
}

bool SdlAudio::isPlaying(const Sound& sound) const {
  Lock lock(device_);
  return mixer_.isPlaying(sound);
}

void SdlAudio::stop(const Sound& sound) {
  Lock lock(device_);
  mixer_.stop(sound);
}

void SdlAudio::stopAll() {
  Lock lock(device_);
  mixer_.stopAll();
}

void SdlAudio::setListener(double x, double y) {
  Lock lock(device_);
  mixer_.setListener(x, y);
}

std::unique_ptr<Audio> openAudio() {
  if (std::unique_ptr<SdlAudio> audio = SdlAudio::open()) return audio;
  return std::make_unique<NullAudio>();
}

}  // namespace rt
