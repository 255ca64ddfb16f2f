// How enemies walk: in the four axis directions only, in short hops, always by a change of position (their
// speed and direction stay 0), and where they test the way only into spots their mask finds free. An enemy
// roams turning at random until Zudoz comes into its sight circle, then steers at him axis by axis, faster;
// some close in on him, dash at him, and every one jumps back the frame after a hit or a touch.
#include <cstdint>

#include "enemies/base/EnemyParent.h"
#include "player/Zudoz.h"
#include "runtime/core/Mask.h"
#include "runtime/core/Reals.h"
#include "runtime/core/World.h"

namespace {

constexpr double kRight = 0, kUp = 90, kLeft = 180, kDown = 270;
constexpr double kTurns[] = {kRight, kUp, kLeft, kDown};  // by the pick 1 to 4
constexpr double kHopShare = 2.5;                         // the hop moves while its timer is below moveTimerMax / this
constexpr double kCloseInReach = 18;                      // px: the close-in step's circle
constexpr double kDashRest = 40;                          // frames from one dash to the next at the earliest

}  // namespace

bool enemies::near(const Zudoz& z, double x, double y, double r) {
  return rt::meetsCircle(rt::boundsOf(rt::maskOf(z)), x, y, r);
}

bool EnemyParent::near(const Zudoz& z, double r) const { return enemies::near(z, x, y, r); }

bool EnemyParent::freeAlong(double facing, double distance) const {
  return rt::placeFree(*this, x + distance * rt::dcos(facing), y - distance * rt::dsin(facing));
}

void EnemyParent::stepAlong(double facing, double distance, bool tested) {
  if (tested && !freeAlong(facing, distance)) return;
  x += distance * rt::dcos(facing);
  y -= distance * rt::dsin(facing);
}

void EnemyParent::countTurn() {
  if (rt::realEq(seeingZudoz, 0)) myDirectionTurnTimer -= 1;
}

void EnemyParent::turnWhenDue() {
  if (myDirectionTurnTimer > 1) return;
  i = static_cast<double>(rt::world().random().whole(1, 4));
  myDirection = kTurns[static_cast<int>(i) - 1];
  myDirectionTurnTimer = myDirectionTurnTimerMax;
}

bool EnemyParent::sight(const enemies::Movement& m) {
  const Zudoz* z = rt::first<Zudoz>();
  if (!z) return false;
  const bool seen = near(*z, sightRadius);
  seeingZudoz = seen ? 1 : 0;
  curSpeed = seen ? maxSpeed + m.chaseBonus : maxSpeed;
  return seen;
}

void EnemyParent::chase(const enemies::Movement& m) {
  const Zudoz* z = rt::first<Zudoz>();
  if (!z) return;
  // Along an axis toward him: that way if it is free (the plain form never asks), else sideways toward his
  // side of the other axis once he is off it by more than the margin; otherwise on as before.
  const auto chase = [&](double ahead, double across, double acrossPlus, double acrossMinus) {
    if (!m.sideStep || freeAlong(ahead, curSpeed))
      myDirection = ahead;
    else if (across > *m.sideStep)
      myDirection = acrossPlus;
    else if (across < -*m.sideStep)
      myDirection = acrossMinus;
  };
  const double aimY = z->y + m.aimOffset, t = m.threshold.at(maxSpeed);
  if (aimY > y + t)
    chase(kDown, z->x - x, kRight, kLeft);
  else if (aimY < y - t)
    chase(kUp, z->x - x, kRight, kLeft);
  else if (z->x > x + t)
    chase(kRight, z->y - y, kDown, kUp);
  else if (z->x < x - t)
    chase(kLeft, z->y - y, kDown, kUp);
}

void EnemyParent::hop(const enemies::Movement& m) {
  if (!on(canMove)) return;
  moveTimer -= 1;
  if (moveTimer < moveTimerMax / kHopShare) stepAlong(myDirection, curSpeed, m.stepTests);
  if (moveTimer <= 1) moveTimer = moveTimerMax;
}

void EnemyParent::closeIn(const enemies::Movement& m) {
  const Zudoz* z = rt::first<Zudoz>();
  if (m.closeIn && z && near(*z, kCloseInReach) && on(seeingZudoz))
    rt::world().stepToward(*this, z->x, z->y, curSpeed / 2);
}

void EnemyParent::dash(const enemies::Movement& m) {
  const Zudoz* z = rt::first<Zudoz>();
  if (!z || !near(*z, sightRadius / 2) || !on(canDash) || !rt::realEq(dashTimer, 0)) return;
  dashTimer = kDashRest;
  if (m.stepTests && !freeAlong(myDirection, dashDistance)) return;
  // To the right it lands anywhere short of the full length.
  const double length =
      rt::realEq(myDirection, kRight)
          ? static_cast<double>(rt::world().random().whole(0, rt::clampedWhole<std::int64_t>(dashDistance)))
          : dashDistance;
  stepAlong(myDirection, length, false);
}

void EnemyParent::dashTimerDown() {
  if (dashTimer > 0) dashTimer -= 1;
}

void EnemyParent::reboundJump(const enemies::Movement& m) {
  if (!on(canMove) || !on(rebound)) return;
  stepAlong(myDirection + 180, curSpeed * 2 + m.reboundConstant, m.stepTests);
  rebound = 0;  // a blocked jump is dropped, not kept for later
}
