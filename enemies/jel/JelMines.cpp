/*
 * Runs the gel mines as a state machine on mode: growing, armed, fuse, exploding. The frame step
 * moves it on, and a sword stroke may jump it from armed straight to exploding. Both mines share
 * this code and differ by their row, the drifting one adding its wall and pit contacts.
 */
#include "enemies/jel/JelMines.h"

#include "enemies/base/EnemyParent.h"
#include "enemies/jel/JelmineExplosion.h"
#include "player/Zudoz.h"
#include "player/hitboxes/Sword.h"
#include "runtime/core/Draw.h"
#include "runtime/core/Reals.h"
#include "runtime/core/World.h"
#include "world/hazards/DangerZone.h"
#include "world/walls/Hole.h"
#include "world/walls/Wall_Parent.h"

RT_REGISTER_FAMILY(JelMineFamily)
RT_REGISTER(JelMine)
RT_REGISTER(JelFlyMine)

namespace {

constexpr double kArmed = 1, kFuse = 4, kExploding = 3;
constexpr double kFuseStep = 0.5, kFuseScale = 11;  // the fuse counts on from 10 and swells the mine by this
constexpr double kFuseFlicker = 14, kFuseEnd = 16;
constexpr double kFlicker = 0.25;  // sub-images a frame from kFuseFlicker on
constexpr double kSlowest = 0.5, kFastest = 2, kWidestHeading = 359;

// The family keeps only a reference to its row, so a row must outlive every mine, as these
// constants do.
constexpr JelMineRow kJelMine{.sprite = "spr_JelMine", .behind = 4, .drifts = false};
constexpr JelMineRow kJelFlyMine{.sprite = "spr_JelFlyMine", .behind = 3, .drifts = true};

}  // namespace

JelMine::JelMine() : JelMineFamily(kJelMine) {}
JelFlyMine::JelFlyMine() : JelMineFamily(kJelFlyMine) {}

void JelMineFamily::describe(rt::TypeBuilder<JelMineFamily>& t) { t.collision(&JelMineFamily::struck); }

void JelFlyMine::describe(rt::TypeBuilder<JelFlyMine>& t) {
  t.collision(&JelFlyMine::bounce).collision(&JelFlyMine::heldUp);
}

void JelMineFamily::takeLook() { sprite = rt::sprite(row_.sprite); }

// A barrier turned mine never comes through here, so it places no second DangerZone and keeps its
// growth.
void JelMineFamily::onCreate() {
  rt::create<DangerZone>(x, y);
  startGrowing();
  takeLook();
  frameIndex = 0;
  frameSpeed = 0;
  if (!row_.drifts) return;
  rt::Random& random = rt::world().random();
  speed = random.realRange(kSlowest, kFastest);
  direction = random.realRange(0, kWidestHeading);
}

void JelMineFamily::onFrame() {
  fade();
  depthByZudoz({.inFront = 1, .behind = row_.behind});
  grow();
  if (rt::realEq(mode, kExploding)) {
    rt::create<JelmineExplosion>(x, y);
    destroy();
    return;
  }
  const Zudoz* z = rt::first<Zudoz>();
  if (rt::realEq(mode, kArmed) && z && enemies::near(*z, x, y, sightRadius)) mode = kFuse;
  if (!rt::realEq(mode, kFuse)) return;
  // Counting on from 10, the first fuse frame gives 10.5 / 11, a scale of about 0.95; the eighth
  // reaches 14 and flickers, the twelfth 16, about 1.45. The explosion follows on the next frame.
  // Once lit, the fuse burns on even if Zudoz walks away.
  counter += kFuseStep;
  xScale = yScale = counter / kFuseScale;
  if (counter >= kFuseFlicker) frameSpeed = kFlicker;
  if (counter >= kFuseEnd) mode = kExploding;
}

void JelMineFamily::struck(Sword&) {
  if (rt::realEq(mode, kArmed)) mode = kExploding;
}

void JelFlyMine::bounce(Wall_Parent&) { rt::world().bounceOffSolids(*this); }
