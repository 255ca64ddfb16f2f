/*
 * Makes the short-lived blood and poison particles and the marks on the floor. A particle's
 * constructor binds the row that gives its sprite, stain and sound; onCreate launches it, onFrame
 * sounds it once and fades it, and onEndFrame sets its depth and ends it. The floor marks share
 * one depth; the drops end themselves by age and the BloodFloor stains by number.
 */
#include "player/effects/Blood.h"

#include <cstdint>
#include <iterator>

#include "player/Zudoz.h"
#include "runtime/audio/Audio.h"
#include "runtime/core/Draw.h"
#include "runtime/core/Reals.h"
#include "runtime/core/World.h"
#include "shell/GameMaster.h"
#include "shell/PlaySound.h"

RT_REGISTER_FAMILY(BloodParticle)
RT_REGISTER(Blood_small)
RT_REGISTER(Blood_medium)
RT_REGISTER(PoisonHit)
RT_REGISTER(BloodAc)
RT_REGISTER(Blood_Floor_Drops)
RT_REGISTER(BloodFloor)

namespace {

constexpr double kLife = 10, kFade = 0.5;
constexpr double kStainBelow = 20;
constexpr double kInFrontOfZudoz = 6;
constexpr double kOnTheFloor = 900000;  // over the floor layers, behind walls, scenery and the player

// Heard only with Zudoz nearer than 90 px; a 0 in that place, as in the rows below, skips the
// distance test.
constexpr BloodParticleRow kSmall{"spr_Blood_small", true, true, 90};
constexpr BloodParticleRow kMedium{"spr_Blood_medium", false, true, 0};
constexpr BloodParticleRow kPoison{"spr_PoisonHit", false, false, 0};

// The gate keeper's voice sounds her blood may cry with, and the plain voice that silences it.
constexpr int kKeeperCries[] = {32, 36, 37, 38, 39};
constexpr const char* kKeeperVoice = "snd_Didovuzudo";

constexpr double kDropsShown = 100, kDropsGone = 200;
constexpr int kDropsPlainPlaythroughs = 5;
constexpr double kStainCap = 100;

rt::Random& dice() { return rt::world().random(); }

// The player's hurt grunt, unless it is already playing.
void grunt() {
  const rt::Sound& hurt = rt::Sounds::get("snd_ZudozHurtSmall");
  shell::playSoundOnce(hurt);
}

}  // namespace

void BloodParticle::onCreate() {
  sprite = rt::sprite(row_.sprite);
  if (row_.stain) rt::create<BloodAc>(x, y + kStainBelow);
  frameIndex = static_cast<double>(dice().whole(0, 4));
  counter = kLife;
  frameSpeed = 0;
  // Thrown upward within a fan of 90 degrees, then pulled down by the gravity set below.
  direction = dice().realRange(45, 135);
  speed = 3;
  gravity = 0.3;
  gravityDirection = 270;
  soundload = row_.hurtSound ? 1 : 0;
}

void BloodParticle::onFrame() {
  // The sound waits for the first frame, so gateKeeperBlood can still change the cry after
  // creation. The flag is cleared even with sound off, so a missed cry is not made up later.
  if (soundload == 1 && shell::soundOn()) cry();
  soundload = 0;
  // From 10 down by 0.5 a frame: after 19 frames the counter is 0.5 and onEndFrame destroys the
  // particle at opacity 0.05.
  counter -= kFade;
  tint = rt::kWhite;
  opacity = counter / kLife;
}

void BloodParticle::cry() {
  if (row_.hearingRange > 0) {
    const Zudoz* z = rt::first<Zudoz>();
    if (!z || rt::pointDistance(x, y, z->x, z->y) >= row_.hearingRange) return;
  }
  grunt();
}

void BloodParticle::onEndFrame() {
  if (const Zudoz* z = rt::first<Zudoz>()) depth = z->depth - kInFrontOfZudoz;
  if (counter < 1) destroy();
}

Blood_small::Blood_small() : BloodParticle(kSmall) {}
Blood_medium::Blood_medium() : BloodParticle(kMedium) {}
PoisonHit::PoisonHit() : BloodParticle(kPoison) {}

void Blood_medium::onCreate() {
  a = 0;
  BloodParticle::onCreate();
}

// Has to follow creation, because onCreate resets `a` and draws its own speed and direction.
void Blood_medium::gateKeeperBlood(double newSpeed, double newDirection) {
  a = 1;
  gravityDirection = 540;  // a pull of 180: to the left
  speed = newSpeed;
  direction = newDirection;
}

void Blood_medium::cry() {
  if (a != 1) {
    BloodParticle::cry();
    return;
  }
  if (rt::audio().isPlaying(rt::Sounds::get(kKeeperVoice))) return;
  // Both ends of the draw are included, hence the size less one: 0 to 4.
  const int pick = static_cast<int>(dice().whole(0, static_cast<std::int64_t>(std::size(kKeeperCries)) - 1));
  shell::playSound(*rt::Sounds::byNumber(kKeeperCries[pick]));
}

void BloodAc::onCreate() {
  sprite = rt::sprite("spr_BloodAc");
  depth = kOnTheFloor;
}

void Blood_Floor_Drops::onCreate() {
  sprite = rt::sprite("spr_Blood_Floor_Drops");
  depth = kOnTheFloor;
  bCounter = 0;
  opacity = 1;
  frameSpeed = 0;
  const GameMaster* master = rt::first<GameMaster>();
  const double p = master ? master->myPlaythrough : 0;
  const double i = static_cast<double>(dice().whole(1, 8));
  // Up to playthrough 5 the picture is a multiple of it: a draw of 8 in playthrough 3 gives 24,
  // and a playthrough of 0 gives 0 for every draw.
  frameIndex = p <= kDropsPlainPlaythroughs ? i * p : static_cast<double>(dice().whole(32, 40));
}

void Blood_Floor_Drops::onFrame() {
  bCounter += 1;
  // Solid for 100 frames, then an even fade: 0.5 at 150, and 0 at 200, when the drops are
  // destroyed.
  if (bCounter > kDropsShown) opacity = 1 - (bCounter - kDropsShown) / kDropsShown;
  if (bCounter >= kDropsGone) destroy();
}

void BloodFloor::onCreate() {
  sprite = rt::sprite("spr_BloodFloor");
  depth = kOnTheFloor;
  frameIndex = static_cast<double>(dice().whole(0, 4));
  frameSpeed = 0;
}

void BloodFloor::onFrame() {
  tint = rt::kWhite;
  opacity = 1;
}

void BloodFloor::onEndFrame() {
  // A hundred stains may stay. Above that, a stain that runs this test removes itself, so the
  // order of the handlers decides which go, not their age.
  if (rt::count<BloodFloor>() > kStainCap) destroy();
}
