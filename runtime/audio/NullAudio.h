#pragma once
// Audio that is never heard: a mixer moved on by one game frame of samples per frameDone, so that sounds
// start and end on time in headless runs and tests.
#include "runtime/audio/Audio.h"
#include "runtime/audio/Mixer.h"

namespace rt {

constexpr int kSamplesPerGameFrame = kSampleRate / 30;

class NullAudio : public Audio {
 public:
  void play(const Sound& sound, bool loop) override { mixer_.play(sound, loop); }
  void playAt(const Sound& sound, double x, double y, double nearDistance, double farDistance, bool loop) override {
    mixer_.playAt(sound, x, y, nearDistance, farDistance, loop);
  }
  bool isPlaying(const Sound& sound) const override { return mixer_.isPlaying(sound); }
  void stop(const Sound& sound) override { mixer_.stop(sound); }
  void stopAll() override { mixer_.stopAll(); }
  void setListener(double x, double y) override { mixer_.setListener(x, y); }
  void frameDone() override { mixer_.skip(kSamplesPerGameFrame); }

 private:
  Mixer mixer_;
};

}  // namespace rt
