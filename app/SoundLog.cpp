/*
 * Notes each started sound's name and each stop of all in one of two lists, then passes the call
 * on to the inner audio.
 */
#include "app/SoundLog.h"

#include "runtime/core/World.h"

namespace app {

void SoundLog::play(const rt::Sound& sound, bool loop) {
  note(sound.name);
  inner_.play(sound, loop);
}

void SoundLog::playAt(const rt::Sound& sound, double x, double y, double nearDistance, double farDistance, bool loop) {
  note(sound.name);
  inner_.playAt(sound, x, y, nearDistance, farDistance, loop);
}

void SoundLog::stopAll() {
  note(kStopAll);
  inner_.stopAll();
}

void SoundLog::frameBegins() {
  // The swap hands over the entry's notes; the clear then drops the previous frame's.
  frame_.swap(entry_);
  entry_.clear();
}

void SoundLog::note(const std::string& what) {
  const rt::World* world = rt::World::currentOrNull();
  (world && world->enteringRoom() ? entry_ : frame_).push_back(what);
}

}  // namespace app
