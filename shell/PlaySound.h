#pragma once
// How the game starts its sounds: every sound of play goes through one of these, which ask the sound setting
// (shell::soundOn) first, so that with sound off nothing starts.
#include "runtime/assets/Sound.h"

namespace shell {

// Starts the sound while sound is on, also over itself when it plays already.
void playSound(const rt::Sound& sound, bool loop = false);
// Starts the sound while sound is on and it is not playing already.
void playSoundOnce(const rt::Sound& sound, bool loop = false);
// Starts the sound, once, at a room position while sound is on: heard in full within `nearDistance` of the
// listener (Zudoz), fading out to nothing at `farDistance`.
void playSoundAt(const rt::Sound& sound, double x, double y, double nearDistance, double farDistance);

}  // namespace shell
