#pragma once
// The runner's audio: another audio, usually the null one, that also notes every sound started and every
// stop of all, in order, by the frame they belong to. What the entry of a room does belongs to that room's
// first frame: the first room's entry to frame 1, the entry a frame's end makes to the next frame.
#include <string>
#include <vector>

#include "runtime/audio/Audio.h"

namespace app {

class SoundLog : public rt::Audio {
 public:
  static constexpr const char* kStopAll = "stop all";

  explicit SoundLog(rt::Audio& inner) : inner_(inner) {}

  void play(const rt::Sound& sound, bool loop) override;
  void playAt(const rt::Sound& sound, double x, double y, double nearDistance, double farDistance, bool loop) override;
  bool isPlaying(const rt::Sound& sound) const override { return inner_.isPlaying(sound); }
  void stop(const rt::Sound& sound) override { inner_.stop(sound); }
  void stopAll() override;
  void setListener(double x, double y) override { inner_.setListener(x, y); }
  void frameDone() override { inner_.frameDone(); }

  // Called just before a frame's input and the runner's changes: the frame's notes start with what the
  // entry of its room did, if it was entered since the last frame.
  void frameBegins();
  // What belongs to the frame begun last, so far.
  const std::vector<std::string>& frame() const { return frame_; }

 private:
  void note(const std::string& what);

  rt::Audio& inner_;
  std::vector<std::string> frame_, entry_;
};

}  // namespace app
