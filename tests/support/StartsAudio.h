#pragma once
// Silent audio that lists every start, placed or not.
#include <vector>

#include "runtime/assets/Sound.h"
#include "runtime/audio/NullAudio.h"

namespace testing_support {

class StartsAudio : public rt::NullAudio {
 public:
  struct Start {
    const rt::Sound* sound;
    bool loop;
    bool placed = false;  // started at a room position
    double x = 0, y = 0, nearDistance = 0, farDistance = 0;
  };
  void play(const rt::Sound& sound, bool loop) override {
    starts.push_back({&sound, loop});
    NullAudio::play(sound, loop);
  }
  void playAt(const rt::Sound& sound, double x, double y, double nearDistance, double farDistance, bool loop) override {
    starts.push_back({&sound, loop, true, x, y, nearDistance, farDistance});
    NullAudio::playAt(sound, x, y, nearDistance, farDistance, loop);
  }
  // The starts of one sound, in order, by whether each loops.
  std::vector<bool> startsOf(const char* name) const {
    std::vector<bool> loops;
    for (const Start& s : starts)
      if (s.sound == &rt::Sounds::get(name)) loops.push_back(s.loop);
    return loops;
  }
  int countOf(const char* name) const { return static_cast<int>(startsOf(name).size()); }
  std::vector<Start> starts;
};

}  // namespace testing_support
