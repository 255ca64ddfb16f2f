#pragma once
// Audio through the default SDL device: the mixer runs in SDL's callback thread.
#include <SDL.h>

#include <memory>

#include "runtime/audio/Audio.h"
#include "runtime/audio/Mixer.h"

namespace rt {

class SdlAudio : public Audio {
 public:
  // Null, with the reason on stderr, when SDL audio cannot start or no device opens.
  static std::unique_ptr<SdlAudio> open();
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  void play(const Sound& sound, bool loop) override;
  void playAt(const Sound& sound, double x, double y, double nearDistance, double farDistance, bool loop) override;
  bool isPlaying(const Sound& sound) const override;
  void stop(const Sound& sound) override;
  void stopAll() override;
  void setListener(double x, double y) override;

 private:
  SdlAudio() = default;
  static void callback(void* self, Uint8* stream, int bytes);

  // Guards the mixer against the callback thread for the length of one call.
  class Lock {
   public:
    explicit Lock(SDL_AudioDeviceID device) : device_(device) { SDL_LockAudioDevice(device_); }
    ~Lock() { SDL_UnlockAudioDevice(device_); }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

   private:
    SDL_AudioDeviceID device_;
  };

  SDL_AudioDeviceID device_ = 0;
  Mixer mixer_;
};

// The SDL device when there is one, else NullAudio: a machine without sound runs the game silent.
std::unique_ptr<Audio> openAudio();

}  // namespace rt
