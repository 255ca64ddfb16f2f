/*
 * Passes a request to the audio runtime only while the sound setting is on; one made with sound
 * off is dropped, not kept for later.
 */
#include "shell/PlaySound.h"

#include "runtime/audio/Audio.h"
#include "runtime/core/World.h"
#include "shell/GameMaster.h"

namespace shell {

void playSound(const rt::Sound& sound, bool loop) {
  if (soundOn()) rt::audio().play(sound, loop);
}

void playSoundOnce(const rt::Sound& sound, bool loop) {
  if (soundOn() && !rt::audio().isPlaying(sound)) rt::audio().play(sound, loop);
}

void playSoundAt(const rt::Sound& sound, double x, double y, double nearDistance, double farDistance) {
  if (soundOn()) rt::audio().playAt(sound, x, y, nearDistance, farDistance, false);
}

}  // namespace shell
