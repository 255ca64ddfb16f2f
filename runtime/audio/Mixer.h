#pragma once
// Our own mixer: mono voices mixed into interleaved stereo int16. Pure and deterministic; the backends only
// decide when it runs and where its output goes.
#include <cstdint>
#include <vector>

#include "runtime/assets/Sound.h"

namespace rt {

class Mixer {
 public:
  // Headroom so that a few loud sounds at once sum without harsh clipping.
  static constexpr double kMasterGain = 0.7;

  void play(const Sound& sound, bool loop);
  // Full volume within `nearDistance` of the listener, silent from `farDistance` on, linear between. The pan
  // follows the horizontal offset: centred at the listener, fully to one side at `farDistance` or more.
  void playAt(const Sound& sound, double x, double y, double nearDistance, double farDistance, bool loop);
  bool isPlaying(const Sound& sound) const;  // while any voice of it plays
  void stop(const Sound& sound);             // all its voices
  void stopAll();
  void setListener(double x, double y);

  // Mixes the next `frames` stereo frames into `stereoOut` (2 * frames samples), saturating.
  void render(std::int16_t* stereoOut, int frames);
  // Moves every voice on by `frames` as render would, without mixing.
  void skip(int frames);

 private:
  struct Voice {
    const Sound* sound = nullptr;
    std::size_t position = 0;  // next sample
    bool loop = false;
    double gainLeft = 1, gainRight = 1;
    bool positional = false;
    double x = 0, y = 0, nearDistance = 0, farDistance = 0;
  };
  void place(Voice& voice) const;
  void dropFinished();

  std::vector<Voice> voices_;
  double listenerX_ = 0, listenerY_ = 0;
};

}  // namespace rt
