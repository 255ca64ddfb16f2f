/*
 * Chooses a track number when created and, at every frame's end outside the menu, asks for that
 * track again; if created in the menu, it stops the track instead.
 */
#include "shell/Music.h"

#include <cmath>

#include "runtime/assets/Sound.h"
#include "runtime/audio/Audio.h"
#include "runtime/core/Reals.h"
#include "runtime/core/World.h"
#include "shell/GameMaster.h"
#include "shell/PlaySound.h"
#include "shell/RoomChange.h"

RT_REGISTER(Music)

namespace {

constexpr double kAmbient = 9;  // snd_PSH_Ambient
constexpr double kDeepestSpot = 8;
constexpr const char* kBasement = "r_basement";

const rt::Sound* soundNumbered(double number) {
  // NaN, infinities, fractions and huge values are turned away first, because casting them to int
  // would be undefined or pick a wrong sound.
  if (!std::isfinite(number) || number != std::floor(number) || std::fabs(number) > 1e9) return nullptr;
  return rt::Sounds::byNumber(static_cast<int>(number));
}

void stopAmbient() {
  static const rt::Sound& ambient = rt::Sounds::get("snd_PSH_Ambient");
  rt::audio().stop(ambient);
}

}  // namespace

void Music::onCreate() {
  myMusic = kAmbient;
  if (rt::world().roomName() == kBasement && shell::soundOn() &&
      !rt::audio().isPlaying(rt::Sounds::get("snd_DeepestSpot"))) {
    myMusic = kDeepestSpot;
    stopAmbient();
  }
  if (shell::inMenu())
    if (const rt::Sound* music = soundNumbered(myMusic)) rt::audio().stop(*music);
}

void Music::onEndFrame() {
  const rt::Sound* music = soundNumbered(myMusic);
  if (!shell::inMenu() && music) shell::playSoundOnce(*music, true);
  // Any track other than the ambient one silences it, frame after frame.
  if (!rt::realEq(myMusic, kAmbient)) stopAmbient();
}
