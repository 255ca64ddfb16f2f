/*
 * Both walls share one behaviour and differ only in the row their constructor hands over; a
 * sword's touch merely sets a flag, and the frame step does the fading and the removal.
 */
#include "world/walls/SecretWalls.h"

#include "player/hitboxes/Sword.h"
#include "runtime/core/Draw.h"
#include "runtime/core/Reals.h"
#include "runtime/core/World.h"

RT_REGISTER_FAMILY(SecretWall)
RT_REGISTER(WallR_Secret)
RT_REGISTER(DungeonBlock_Secret)

namespace {

constexpr SecretWallRow kBrickwork{"spr_WallR_Secret", 1, false};
constexpr SecretWallRow kDungeonBlock{"spr_DungeonBlock_Secret", 5, true};

constexpr double kStanding = 70, kOpaqueAt = 75;
constexpr double kFadePerFrame = 2;
constexpr double kBehindByY = 10000;  // a dungeon block's depth is this less its y

}  // namespace

WallR_Secret::WallR_Secret() : SecretWall(kBrickwork) {}
DungeonBlock_Secret::DungeonBlock_Secret() : SecretWall(kDungeonBlock) {}

void SecretWall::describe(rt::TypeBuilder<SecretWall>& t) {
  RT_FIELDS(t, counter, active).collision(&SecretWall::struck);
}

SecretWall::SecretWall(const SecretWallRow& row) : row_(row) { sprite = rt::sprite(row.sprite); }

void SecretWall::onCreate() {
  counter = kStanding;
  active = 0;
  opacity = counter / kOpaqueAt;
  if (row_.looks > 1) frameIndex = static_cast<double>(rt::world().random().whole(0, row_.looks - 1));
  if (row_.depthByY) depth = kBehindByY - y;
}

void SecretWall::onFrame() {
  if (rt::realEq(active, 1)) counter -= kFadePerFrame;
  opacity = counter / kOpaqueAt;
  // The test is strictly below zero: from 70 the 35th step reaches 0, where the wall is invisible
  // yet still solid, and the 36th gives -2 and removes it.
  if (counter < 0) destroy();
}

// Further touches change nothing, as the counter is not reset.
void SecretWall::struck(Sword&) { active = 1; }
