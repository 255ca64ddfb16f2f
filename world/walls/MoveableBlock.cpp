#include "world/walls/MoveableBlock.h"

#include <cmath>

#include "player/hitboxes/Action.h"
#include "player/hitboxes/Sword.h"
#include "runtime/core/Draw.h"
#include "runtime/core/Reals.h"
#include "runtime/core/World.h"
#include "world/scenery/YSort.h"

RT_REGISTER(MoveableBlock)

namespace {

constexpr double kPush = 56, kSlideSpeed = 2;
constexpr int kLooks = 5;
constexpr double kBehindByY = 10000;

using When = scenery::DepthTest::When;
// Behind him while it stands level with him or above; in front once it lies 28 px below him.
constexpr scenery::YSort kSort{{When::GreaterEq, 0, scenery::ownDepthi()},
                               {When::LessEq, -28, scenery::fixedDepth(-2)}};

// The axis a direction lies nearest to, the boundaries going to the axis before them (45 is right, 45.5 up).
double snapped(double direction) {
  const double d = std::fmod(std::fmod(direction, 360) + 360, 360);
  if (d <= 45) return 0;
  if (d <= 135) return 90;
  if (d <= 225) return 180;
  if (d <= 315) return 270;
  return 0;
}

}  // namespace

void MoveableBlock::describe(rt::TypeBuilder<MoveableBlock>& t) {
  RT_FIELDS(t, move, distance, depthi)
      .collision(&MoveableBlock::struck)
      .collision(&MoveableBlock::pushed)
      .collision(&MoveableBlock::stop);
}

MoveableBlock::MoveableBlock() { sprite = rt::sprite("spr_MoveableBlock"); }

void MoveableBlock::onCreate() {
  move = 0;
  distance = kPush;
  depthi = kBehindByY - y;
  depth = depthi;
  direction = 0;
  speed = 0;
  frameIndex = static_cast<double>(rt::world().random().whole(0, kLooks - 1));
  frameSpeed = 0;
}

// The depth keeps the behind value of where the block was made, wherever it has been pushed since.
void MoveableBlock::onFrame() {
  scenery::ySort(*this, kSort, depthi);
  direction = snapped(direction);
  if (rt::realEq(move, 0)) {
    speed = 0;
    distance = kPush;
  }
  if (rt::realEq(move, 1)) {
    if (distance > 0) {
      speed = kSlideSpeed;
      distance -= kSlideSpeed;
    }
    if (distance < 1) move = 0;
  }
}

void MoveableBlock::aim(double toward) {
  if (rt::realEq(move, 0)) move = 1;
  direction = toward;
}

void MoveableBlock::struck(Sword& sword) { aim(sword.angle); }
void MoveableBlock::pushed(Action& paw) { aim(paw.direction); }

void MoveableBlock::stop(Wall_Parent&) {
  move = 0;
  speed = 0;
  distance = kPush;
}
