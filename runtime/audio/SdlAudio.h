#pragma once
// Audio through the default SDL device: the mixer runs in SDL's callback thread. The device opens on a thread
// of its own, so that nothing waits for it (at start-up the window opens meanwhile): until it is open, and for
// good when none opens, the sounds play on silently, kept in time by frameDone as NullAudio keeps them.
#include <SDL.h>

#include <atomic>
#include <memory>
#include <mutex>

#include "runtime/audio/Audio.h"
#include "runtime/audio/Mixer.h"

namespace rt {

class SdlAudio : public Audio {
 public:
  // Starts opening the device and returns at once; a device that cannot open says why on stderr.
  static std::unique_ptr<SdlAudio> open();
  ~SdlAudio() override;  // waits for the opening, then closes the device
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  void play(const Sound& sound, bool loop) override;
  void playAt(const Sound& sound, double x, double y, double nearDistance, double farDistance, bool loop) override;
  bool isPlaying(const Sound& sound) const override;
  void stop(const Sound& sound) override;
  void stopAll() override;
  void setListener(double x, double y) override;
  void frameDone() override;  // moves the voices on while no device does

 private:
  SdlAudio() = default;
  void openDevice();
  static void callback(void* self, Uint8* stream, int bytes);

  mutable std::mutex mixing_;  // the mixer, between the game and the device's callback thread
  Mixer mixer_;
  std::atomic<SDL_AudioDeviceID> device_{0};  // 0 until the device plays
  bool subsystem_ = false;                    // SDL's audio started, by the opening
  // An SDL thread, which frees what SDL keeps for it (its error text) as it ends.
  SDL_Thread* opening_ = nullptr;
};

// The SDL device, opening on a thread of its own; a machine without sound runs the game silent.
std::unique_ptr<Audio> openAudio();

}  // namespace rt
