// How Zudoz moves: the movement keys step him at once, touch steering and knock-backs set his speed, the
// runtime's motion and solid stop do the rest (walls and solid props keep him out), a wall he ends up inside
// counts his stuck frames, and an enemy he touches marks his knock-back as the enemy's. Made inside a wall, he
// starts on the nearest free floor.
#include <cmath>
#include <utility>

#include "enemies/base/EnemyParent.h"
#include "player/Zudoz.h"
#include "player/ZudozHands.h"
#include "player/touch/Steering.h"
#include "player/touch/SteeringButton.h"
#include "runtime/core/Reals.h"
#include "runtime/core/World.h"
#include "world/scenery/Props.h"
#include "world/walls/Hole.h"
#include "world/walls/Wall_Parent.h"

namespace {

struct MoveKey {
  rt::Key key;
  double dx, dy;
  double direction;
};

const MoveKey kMoveKeys[] = {
    {rt::Key::W, 0, -5, 90}, {rt::Key::Up, 0, -5, 90},  {rt::Key::S, 0, 5, 270},  {rt::Key::Down, 0, 5, 270},
    {rt::Key::D, 6, 0, 0},   {rt::Key::Right, 6, 0, 0}, {rt::Key::A, -6, 0, 180}, {rt::Key::Left, -6, 0, 180},
};

const MoveKey* moveKey(rt::Key key) {
  for (const MoveKey& k : kMoveKeys)
    if (k.key == key) return &k;
  return nullptr;
}

constexpr double kKeySpeed = 6;
constexpr double kStepPerFrame = 0.125, kLastStep = 3.8;
constexpr double kKnockBackSpeed = 10, kKnockBackReach = 10;
constexpr double kFreeKnobDecay = 0.8643;
constexpr double kTopTouchSpeed = 6.5;
constexpr double kStuckLimit = 30;
constexpr double kEnemyKnockBack = 3;  // reboundy: a knock-back an enemy's touch gave
// The floor sought around a place inside a wall: points this far apart, at most so far out.
constexpr double kFloorStep = 4, kFloorReach = 1024;

// Whether (x, y) lies within the room, on an axis its layout gives a size for.
bool inRoom(double x, double y) {
  const rt::World& world = rt::world();
  const rt::RoomDef* room = world.rooms().byIndex(world.roomIndex());
  if (!room) return true;
  const double w = room->layout.width, h = room->layout.height;
  return (w <= 0 || (x >= 0 && x <= w)) && (h <= 0 || (y >= 0 && y <= h));
}

// Whether he stands free there of everything solid that holds him for good: a closed pit beside him opens at his
// first end of frame.
bool freeButPits(const Zudoz& z, double x, double y) { return rt::world().placeFreeBut(z, x, y, Hole::typeInfo()); }

// The nearest point of a grid of kFloorStep around (x, y), within the room, where he stands free of everything
// solid but pits, if any lies within kFloorReach. The grid is searched in square rings outward, and the search ends
// once a ring lies farther out than the nearest free point found: no point beyond it can be nearer.
bool nearestFreeFloor(const Zudoz& z, double& x, double& y) {
  double bestX = 0, bestY = 0, best = HUGE_VAL;
  for (int ring = 1; ring * kFloorStep <= kFloorReach && ring * kFloorStep <= best; ++ring) {
    for (int i = -ring; i <= ring; ++i) {
      for (const auto& [dx, dy] : {std::pair{i, -ring}, std::pair{i, ring}, std::pair{-ring, i}, std::pair{ring, i}}) {
        const double px = x + dx * kFloorStep, py = y + dy * kFloorStep;
        const double distance = std::hypot(dx, dy) * kFloorStep;
        if (distance < best && inRoom(px, py) && freeButPits(z, px, py)) {
          best = distance;
          bestX = px;
          bestY = py;
        }
      }
    }
  }
  if (best == HUGE_VAL) return false;
  x = bestX;
  y = bestY;
  return true;
}

// The quarter a direction of travel lies in, as the wall rules read it; the axes themselves (within a degree)
// belong to none.
enum class Quarter { None, RightUp, LeftUp, LeftDown, RightDown };

Quarter quarterOf(double d) {
  if (d >= 0 && d <= 89) return Quarter::RightUp;
  if (d >= 91 && d <= 179) return Quarter::LeftUp;
  if (d >= 181 && d <= 269) return Quarter::LeftDown;
  if (d >= 271) return Quarter::RightDown;
  return Quarter::None;
}

// One wall rule of touch steering: moving in `quarter`, blocked on one side and free on another.
enum class Side { Right, Up, Left, Down };
struct SteerRule {
  Quarter quarter;
  Side blocked, free;
  double turnTo;        // the turning rules' new direction
  double backX, backY;  // the back-off rules' push, in units of b
};

const SteerRule kSteerRules[] = {
    {Quarter::RightUp, Side::Right, Side::Up, 90, -1, 0},    {Quarter::RightDown, Side::Right, Side::Down, 270, -1, 0},
    {Quarter::LeftUp, Side::Up, Side::Left, 180, 0, 1},      {Quarter::RightUp, Side::Up, Side::Right, 0, 0, 1},
    {Quarter::LeftUp, Side::Left, Side::Up, 90, 1, 0},       {Quarter::LeftDown, Side::Left, Side::Down, 270, 1, 0},
    {Quarter::LeftDown, Side::Down, Side::Left, 180, 0, -1}, {Quarter::RightDown, Side::Down, Side::Right, 0, 0, -1},
};

// Whether the probe `reach` px to one side of (x, y) is free for Zudoz.
bool sideFree(const Zudoz& z, Side side, double reach) {
  switch (side) {
    case Side::Right:
      return rt::placeFree(z, z.x + reach, z.y);
    case Side::Up:
      return rt::placeFree(z, z.x, z.y - reach);
    case Side::Left:
      return rt::placeFree(z, z.x - reach, z.y);
    case Side::Down:
      return rt::placeFree(z, z.x, z.y + reach);
  }
  return true;
}

bool ruleHolds(const Zudoz& z, const SteerRule& rule, double reach) {
  return quarterOf(z.direction) == rule.quarter && !sideFree(z, rule.blocked, reach) && sideFree(z, rule.free, reach);
}

}  // namespace

void Zudoz::onBeginFrame() {
  if (!placed_) leaveWall();
  if (speed < 0.1) speed = 0;
}

// In his first frame, once everything of the room stands: a re-entry point inside a wall (a hand-edited file)
// would hold him there for good, every step refused and the stuck counter putting him back where he was made.
void Zudoz::leaveWall() {
  placed_ = true;
  if (freeButPits(*this, x, y) || !nearestFreeFloor(*this, x, y)) return;
  xPrevious = saveX = x;
  yPrevious = saveY = y;
}

void Zudoz::onKeyHeld(rt::Key key) {
  if (key == rt::Key::Ctrl) {
    player::useLighter(*this, player::LighterUse::Hold);
    return;
  }
  const MoveKey* k = moveKey(key);
  if (!k || !rt::realEq(dead, 0) || !rt::realEq(fall, 0) || curStamina <= 0) return;
  if (rt::realEq(saltStop, 0)) {
    if (rt::placeFree(*this, x + k->dx, y + k->dy)) {
      x += k->dx;
      y += k->dy;
    }
    direction = k->direction;
  }
  speed = kKeySpeed;
  keyboardmove = 1;
  step += kStepPerFrame;
  if (step > kLastStep) step = 0;
}

void Zudoz::onKeyReleased(rt::Key key) {
  if (moveKey(key)) keyboardmove = 0;
}

void Zudoz::onFrame() {
  if (rebound > 0) {
    rebound -= 1;
    if (!rt::realEq(reboundy, kEnemyKnockBack)) reboundy = 1;
    direction = reboundDir;
    if (rt::placeFree(*this, x + kKnockBackReach * rt::dcos(direction), y - kKnockBackReach * rt::dsin(direction)))
      speed = kKnockBackSpeed;
  }
  if (rt::realEq(rebound, 0)) reboundy = 0;
  const SteeringButton* knob = rt::first<SteeringButton>();
  const Steering* base = rt::first<Steering>();
  if (knob && base)
    steer(Knob{.held = rt::realEq(knob->active, 1),
               .baseX = base->x,
               .baseY = base->y,
               .x = knob->x,
               .y = knob->y,
               .minOff = knob->minOff});
}

void Zudoz::steer(const Knob& knob) {
  if (!rt::realEq(fall, 0) || !rt::realEq(rebound, 0) || !rt::realEq(dead, 0)) return;
  if (!knob.held) {
    if (speed > 0) speed -= kFreeKnobDecay;
    if (speed < 0) speed = 0;
    steeringDistance = 0;
    ispeed = 0;
    return;
  }
  const double distance = rt::pointDistance(knob.baseX, knob.baseY, knob.x, knob.y);
  const double d = std::floor(distance);
  steeringDistance = d;
  if (d > 15) i = rt::pointDirection(knob.baseX, knob.baseY, knob.x, knob.y);
  if (const int facing = player::facingOf(i)) {
    faceDirection = facing;
    direction = 90.0 * (facing - 1);
  }
  if (distance > 2 * knob.minOff) direction = i;

  const double turnReach = speed + 2;
  for (const SteerRule& rule : kSteerRules)
    if (ruleHolds(*this, rule, turnReach)) direction = rule.turnTo;

  const double v = (d - knob.minOff) / 8 < kTopTouchSpeed ? (d - knob.minOff) / 10 : kTopTouchSpeed;
  steeringDistance = v;
  if (rt::realEq(keyboardmove, 0) && v > 0) {
    if (curStamina > 10) {
      ispeed = v;
    } else if (curStamina > 0) {
      ispeed = 3;
      curStamina = -0.1;
    }
    if (curStamina < -13 && ispeed > 2) ispeed = 2;
    if (rt::placeFree(*this, x + ispeed * rt::dcos(direction), y - ispeed * rt::dsin(direction))) speed = ispeed;
  }
  if (speed > 5.5) curStamina -= speed / 6;

  const double b = speed / 2 + 2;
  for (const SteerRule& rule : kSteerRules)
    if (ruleHolds(*this, rule, speed + b + 1)) {
      x += rule.backX * b;
      y += rule.backY * b;
    }
}

void Zudoz::hitWall(Wall_Parent&) {
  if (!rt::atPoint<Wall_Parent>(x, y)) return;
  if (rt::realEq(x, xPrevious)) countStuck += 0.5;
  if (rt::realEq(y, yPrevious)) countStuck += 0.5;
  if (countStuck > kStuckLimit) {
    x = saveX;
    y = saveY;
    countStuck = 0;
  }
}

void Zudoz::touchEnemy(EnemyParent&) { reboundy = kEnemyKnockBack; }

// A solid prop (a fence, a rock, a tree's trunk) has already put him back where the frame began, as a wall does;
// walking into one is all there is to it.
void Zudoz::bump(Prop&) {}
