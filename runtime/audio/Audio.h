#pragma once
// The sound interface: effects and music played once or looped, stopped, and placed in the room around a
// listener.
#include "runtime/assets/Sound.h"

namespace rt {

class Audio {
 public:
  virtual ~Audio() = default;
  virtual void play(const Sound& sound, bool loop) = 0;
  // Plays at a room position; full volume within `nearDistance` of the listener, silent beyond
  // `farDistance`, falling off linearly between; panned left and right by the position around the listener.
  virtual void playAt(const Sound& sound, double x, double y, double nearDistance, double farDistance, bool loop) = 0;
  virtual bool isPlaying(const Sound& sound) const = 0;
  virtual void stop(const Sound& sound) = 0;
  virtual void stopAll() = 0;
  virtual void setListener(double x, double y) = 0;
  // Called once at the end of every game frame (1/30 s of game time). A backend without a device uses it
  // to advance its voices, so that sounds still end on time in headless runs.
  virtual void frameDone() {}
};

}  // namespace rt
