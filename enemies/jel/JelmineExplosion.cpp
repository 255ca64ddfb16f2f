/*
 * Fixes the burst's lifetime from its animation when it is created, then counts that down each
 * frame and destroys the instance at zero.
 */
#include "enemies/jel/JelmineExplosion.h"

#include "player/Zudoz.h"
#include "runtime/assets/Sound.h"
#include "runtime/core/Draw.h"
#include "runtime/core/World.h"
#include "shell/PlaySound.h"

RT_REGISTER(JelmineExplosion)

namespace {

constexpr double kPicturesAFrame = 0.5;
constexpr double kInFront = 6;  // depth steps in front of Zudoz, as flames and blood stand

}  // namespace

JelmineExplosion::JelmineExplosion() { sprite = rt::sprite("spr_JelmineExplosion"); }

void JelmineExplosion::onCreate() {
  frameIndex = 0;
  frameSpeed = kPicturesAFrame;
  // Each picture lasts two frames, so 8 pictures would give 8 / 0.5 = 16 frames: one full run, no
  // repeat.
  counter = sprite->frames / kPicturesAFrame;
  if (const Zudoz* z = rt::first<Zudoz>()) depth = z->depth - kInFront;
  static const rt::Sound& pop = rt::Sounds::get("snd_JelmineExplosion");
  shell::playSound(pop);
}

void JelmineExplosion::onFrame() {
  counter -= 1;
  if (counter <= 0) destroy();
}
