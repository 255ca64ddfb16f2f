#include "app/Pilot.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "app/SimOptions.h"
#include "enemies/base/EnemyParent.h"
#include "player/Zudoz.h"
#include "player/ZudozHands.h"
#include "player/checkpoint/HeartBankButton.h"
#include "player/checkpoint/Soulfire.h"
#include "player/hitboxes/Action.h"
#include "player/hitboxes/Sword.h"
#include "runtime/core/Mask.h"
#include "runtime/core/NumberText.h"
#include "runtime/core/Reals.h"
#include "runtime/core/World.h"
#include "shell/FleePussyroad.h"
#include "shell/SlotKeys.h"
#include "shell/Teleporter.h"
#include "world/walls/Hole.h"

namespace app {
namespace {

using Kind = RouteStep::Kind;

// How the pilot walks him: its own rough measures of his walk, not the game's numbers, which it never needs
// exactly, as it looks where he is every frame.
constexpr double kKeyStep = 6;              // a movement key steps him about this far at once
constexpr double kCarry = 5;                // and he carries on about this far in that frame
constexpr double kNudge = 24;               // about how far one frame of a key moves him from standing, glide included
constexpr double kGlide = 2.5;              // about how far he glides on, per unit of speed, once the keys are up
constexpr double kDeadband = 6;             // an axis nearer its point than this is left alone on the way
constexpr double kArrive = 14;              // a walk ends this near its place on both axes, and no key moves him nearer
constexpr double kPassed = 16;              // a point of the way is passed this near
constexpr double kTouchMargin = 2;          // walk-to: this near counts as touching
constexpr double kStill = 0.1;              // a speed below this is standing
constexpr double kProgress = 2;             // getting nearer by less than this is no progress
constexpr std::uint64_t kStuckFrames = 30;  // frames without progress before the way is planned anew
constexpr int kMostReplans = 4;             // ways planned in a row without progress before he is stuck
constexpr double kStuckRadius = 12;         // a way planned anew keeps off this much round where he got stuck
constexpr double kEnemyRadius = 48;         // and every way this much round the enemies it does not go for
constexpr double kExitMargin = 24;          // and this much round the exits it does not go for
constexpr double kRunUp = 40;               // a push walks at what it pushes from this far off
constexpr double kTargetMoved = 24;         // a way to a target that moved this far is planned anew
constexpr double kSwingStamina = 30;        // the right hand is used only with this much stamina
constexpr double kKeepAway = 100;           // a fight waits for stamina at least this far from the enemy
constexpr double kStrikeMargin = 4;         // a single strike meets its target this far inside its box
constexpr double kFarthestReach = 100;      // no hand reaches farther from his origin
constexpr double kNoRoomSize = 64;          // the margin of a room whose layout gives no size

// The key that turns him to each facing (1 right, 2 up, 3 left, 4 down), and its way on screen.
struct Turn {
  int facing;
  rt::Key key;
  double dx, dy;
};
constexpr Turn kTurns[] = {
    {1, rt::Key::D, 1, 0}, {2, rt::Key::W, 0, -1}, {3, rt::Key::A, -1, 0}, {4, rt::Key::S, 0, 1}};

double distance(Point a, Point b) { return std::hypot(b.x - a.x, b.y - a.y); }
Point middleOf(const rt::Mask& m) { return {(m.left + m.right) / 2, (m.top + m.bottom) / 2}; }
Box boxOf(const rt::Mask& m, double grownBy = 0) {
  return {m.left - grownBy, m.top - grownBy, m.right + grownBy, m.bottom + grownBy};
}
double distanceToBox(Point p, const Box& b) {
  return std::hypot(std::max({b.left - p.x, 0.0, p.x - b.right}), std::max({b.top - p.y, 0.0, p.y - b.bottom}));
}
bool inside(Point p, const Box& b) { return p.x > b.left && p.x < b.right && p.y > b.top && p.y < b.bottom; }

// Where his origin must be for his mask to meet the box: the box grown by his mask's extent round the origin.
Box originsMeeting(const Zudoz& z, const Box& b) {
  const rt::Mask body = rt::maskOf(z);
  return {b.left - (body.right - z.x), b.top - (body.bottom - z.y), b.right - (body.left - z.x),
          b.bottom - (body.top - z.y)};
}

// Where he stands touching the instance (within kTouchMargin).
Box touchingOf(const Zudoz& z, const rt::Instance& target) {
  const rt::Mask m = rt::maskOf(target);
  return originsMeeting(z, m.valid ? boxOf(m, kTouchMargin) : Box{target.x, target.y, target.x, target.y});
}

// The right hand's hitbox were he to use it facing `facing` from (x, y): the sword's swing, or the paw's probe.
rt::Mask reachOf(const Zudoz& z, Point at, int facing) {
  const double angle = player::facingAngle(facing);
  if (z.equipTwo == shell::item::sword && rt::realEq(z.sword, 1)) {
    static Sword swing;
    swing.angle = angle;
    const Sword::Offset grip = Sword::gripOffset(facing);  // where it swings from its second frame on
    return rt::maskAt(swing, at.x + grip.dx, at.y + grip.dy);
  }
  static const Action paw;
  return rt::maskAt(paw, at.x + player::kPawReach * rt::dcos(angle), at.y - player::kPawReach * rt::dsin(angle));
}

// The part of a target a single strike must meet: its box less a margin on every side (down to its middle),
// so that the one swing still meets it on its hit frame, as he glides on a little while it lasts.
rt::Mask solidlyMet(rt::Mask m) {
  const double inU = std::min(kStrikeMargin, m.hw), inV = std::min(kStrikeMargin, m.hh);
  m.hw -= inU;
  m.hh -= inV;
  const double inX = std::min(kStrikeMargin, (m.right - m.left) / 2),
               inY = std::min(kStrikeMargin, (m.bottom - m.top) / 2);
  m.left += inX;
  m.right -= inX;
  m.top += inY;
  m.bottom -= inY;
  return m;
}

// Whether a strike facing `facing` from `at` meets the target, and still would after the nudge that turns
// him there (none when he faces that way already).
bool strikesFrom(const Zudoz& z, Point at, const Turn& turn, const rt::Mask& target, bool facesAlready) {
  if (!rt::overlaps(reachOf(z, at, turn.facing), target)) return false;
  return facesAlready ||
         rt::overlaps(reachOf(z, {at.x + turn.dx * kNudge, at.y + turn.dy * kNudge}, turn.facing), target);
}

// Where a frame of the movement keys toward (ax, ay) (each -1, 0 or 1) takes him, by the pilot's measure:
// each key steps him at once, the horizontal one first, and he carries on along the key handled last, the
// vertical one of a pair. Nothing when a part of it meets something solid, or ends in an exit he keeps off.
std::optional<Point> strideOf(const rt::World& world, const Zudoz& z, int ax, int ay,
                              const std::vector<rt::Mask>& keepOff) {
  Point p{z.x + ax * kKeyStep, z.y};
  if (ax && !world.placeFree(z, p.x, p.y)) return std::nullopt;
  p.y += ay * kKeyStep;
  if (ay && !world.placeFree(z, p.x, p.y)) return std::nullopt;
  if (ay)
    p.y += ay * kCarry;
  else
    p.x += ax * kCarry;
  if (!world.placeFree(z, p.x, p.y)) return std::nullopt;
  const rt::Mask body = rt::maskAt(z, p.x, p.y);
  if (std::any_of(keepOff.begin(), keepOff.end(), [&body](const rt::Mask& m) { return rt::overlaps(body, m); }))
    return std::nullopt;
  return p;
}

// The free stride whose end scores lowest, if lower than `standing` scores; (0, 0) when none does.
template <class Score>
std::pair<int, int> bestStride(const rt::World& world, const Zudoz& z, const std::vector<rt::Mask>& keepOff,
                               double standing, Score&& score) {
  std::pair<int, int> best{0, 0};
  double lowest = standing;
  for (int ay = -1; ay <= 1; ++ay)
    for (int ax = -1; ax <= 1; ++ax)
      if (const std::optional<Point> end = ax || ay ? strideOf(world, z, ax, ay, keepOff) : std::nullopt;
          end && score(*end) < lowest) {
        lowest = score(*end);
        best = {ax, ay};
      }
  return best;
}

}  // namespace

struct Pilot::Course {
  std::vector<Point> way;
  size_t at = 0;  // the point he walks to
  Point leadsTo;  // where the target stood when it was planned
  double bestLeft = 0;
  std::uint64_t progressAt = 0;
  int replans = 0;

  double left(Point from) const {
    double length = distance(from, way[at]);
    for (size_t i = at + 1; i < way.size(); ++i) length += distance(way[i - 1], way[i]);
    return length;
  }
};

Pilot::Pilot(const rt::World& world, std::vector<RouteStep> route) : world_(world), route_(std::move(route)) {
  script_.push_back("# Recorded by zudoz-sim's pilot: replay it with --input and the options it was recorded with.");
}

Pilot::~Pilot() = default;

void Pilot::collect(std::uint64_t frame, std::vector<rt::InputEvent>& out) {
  frame_ = frame;
  if (finished_ || !failure_.empty()) return;
  wanted_.clear();
  pointerWanted_ = false;
  while (true) {
    if (step_ == route_.size()) {
      finished_ = true;
      break;
    }
    if (stepStart_ == 0) begin(frame);
    const Outcome outcome = advance(route_[step_]);
    if (outcome == Outcome::Failed) return;
    if (outcome == Outcome::Busy) break;
    ++step_;
    stepStart_ = 0;
    wanted_.clear();
    pointerWanted_ = false;
    if (!held_.empty() || pointerHeld_) break;  // this frame lets go of what the step held; the next starts after
  }
  send(out);
}

void Pilot::begin(std::uint64_t frame) {
  const RouteStep& step = route_[step_];
  stepStart_ = frame;
  phase_ = 0;
  chosen_ = false;
  target_ = {};
  course_.reset();
  walls_.reset();  // what the last step did may have moved or ended something solid (a block pushed into a pit)
  retreated_ = cornered_ = false;
  stuckAt_.clear();
  script_.push_back("# route line " + std::to_string(step.line) + ": " + step.text);
}

std::string Pilot::place(double x, double y) { return "(" + rt::numberText(x) + ", " + rt::numberText(y) + ")"; }

std::string Pilot::where() const {
  const std::string step = step_ < route_.size()
                               ? "route line " + std::to_string(route_[step_].line) + " (" + route_[step_].text + ")"
                               : "after the route";
  const rt::Instance* z = world_.first(Zudoz::typeInfo());
  return step + "; " + (z ? "Zudoz stands at " + place(z->x, z->y) : std::string("there is no Zudoz")) + " in " +
         world_.roomName();
}

Pilot::Outcome Pilot::fail(const std::string& why) {
  failure_ = why + "; " + where();
  return Outcome::Failed;
}

Pilot::Outcome Pilot::limited(const RouteStep& step, const std::string& notDone) {
  if (frame_ - stepStart_ < step.frames) return Outcome::Busy;
  return fail(notDone + " after " + std::to_string(step.frames) + " frames");
}

Pilot::Outcome Pilot::advance(const RouteStep& step) {
  switch (step.kind) {
    case Kind::Wait:
      if (phase_ >= step.frames) return Outcome::Done;
      ++phase_;
      return Outcome::Busy;
    case Kind::Press:
    case Kind::Hold:
      if (phase_ >= (step.kind == Kind::Press ? 1 : step.frames)) return Outcome::Done;
      ++phase_;
      wanted_.insert(step.key);
      return Outcome::Busy;
    case Kind::Tap:
      if (phase_++) return Outcome::Done;
      pointerWanted_ = true;
      pointerWantedAt_ = {step.x, step.y};
      return Outcome::Busy;
    case Kind::TapOn: {
      // A frame first, so that the instance stands where it is drawn (one just made may not yet).
      if (phase_++ != 1) return phase_ == 1 ? Outcome::Busy : Outcome::Done;
      const rt::Instance* inst = world_.first(*step.type);
      if (!inst) return fail("no " + step.type->name() + " to tap");
      const rt::Mask m = rt::maskOf(*inst);
      const Point middle = m.valid ? middleOf(m) : Point{inst->x, inst->y};
      pointerWanted_ = true;
      pointerWantedAt_ = {middle.x - world_.view().x, middle.y - world_.view().y};
      return Outcome::Busy;
    }
    case Kind::UntilRoom:
      if (world_.roomName() == step.name) return Outcome::Done;
      return limited(step, step.name + " not reached");
    case Kind::Until: {
      const rt::FieldInfo& field = *step.type->findField(step.name);
      const bool isNumber = field.kind == rt::FieldInfo::Kind::Real;
      for (const rt::Instance* inst : world_.listOf(*step.type))
        if (inst->alive() &&
            (isNumber ? rt::realEq(field.getReal(*inst), step.number) : field.getText(*inst) == step.value))
          return Outcome::Done;
      return limited(step, "no " + step.type->name() + " has " + step.name + " at " + step.value);
    }
    case Kind::Walk:
    case Kind::WalkTo:
    case Kind::Strike:
    case Kind::Push:
    case Kind::Fight:
    case Kind::Exit:
      break;
  }
  // The rest move him, once there is one; an exit's room may have none (the ending).
  if (step.kind == Kind::Exit && world_.roomName() == step.name) return Outcome::Done;
  const auto* z = static_cast<const Zudoz*>(world_.first(Zudoz::typeInfo()));
  if (!z) return limited(step, "no Zudoz to move");
  if (!rt::realEq(z->dead, 0)) return fail("Zudoz is dead");
  if (step.kind == Kind::Walk) return walk(step, *z);
  if (step.kind == Kind::Exit) return takeExit(step, *z);
  // The one nearest along the way as the step starts; once it is gone (taken, killed), the step is done.
  const bool wasChosen = chosen_;
  const rt::Instance* target = chooseTarget(world_.listOf(*step.type), *z);
  if (!target) return wasChosen ? Outcome::Done : fail("no " + step.type->name() + " here");
  const Outcome o = step.kind == Kind::WalkTo ? walkTo(*z, *target)
                    : step.kind == Kind::Push ? push(step, *z, *target)
                                              : strike(*z, *target, step.kind == Kind::Fight);
  if (o != Outcome::Busy) return o;
  const char* notDone = step.kind == Kind::Fight  ? " still there"
                        : step.kind == Kind::Push ? " not pushed"
                                                  : " not reached";
  return limited(step, step.type->name() + notDone);
}

const rt::Instance* Pilot::chooseTarget(const std::vector<rt::Instance*>& candidates, const Zudoz& z) {
  if (chosen_) return world_.get(target_);
  chosen_ = true;
  std::vector<std::pair<const rt::Instance*, Box>> near;
  for (const rt::Instance* inst : candidates)
    if (inst->alive()) near.emplace_back(inst, touchingOf(z, *inst));
  if (near.empty()) return nullptr;
  // The first whose side a way over the room reaches; without a way, the nearest as the crow flies.
  const rt::Instance* chosen = near.front().first;
  for (const auto& [inst, box] : near)
    if (rt::pointDistance(z.x, z.y, inst->x, inst->y) < rt::pointDistance(z.x, z.y, chosen->x, chosen->y))
      chosen = inst;
  if (buildMap(z, nullptr, false)) {
    const PathGrid::Goal anyOf{[&near](Point p) {
                                 return std::any_of(near.begin(), near.end(),
                                                    [p](auto& n) { return inside(p, n.second); });
                               },
                               [&near](Point p) {
                                 double d = std::numeric_limits<double>::infinity();
                                 for (const auto& n : near) d = std::min(d, distanceToBox(p, n.second));
                                 return d;
                               }};
    const std::vector<Point> way = map_->findPath({z.x, z.y}, anyOf);
    for (const auto& [inst, box] : near)
      if (!way.empty() && inside(way.back(), box)) {
        chosen = inst;
        break;
      }
  }
  target_ = chosen->handle();
  return chosen;
}

Pilot::Outcome Pilot::walk(const RouteStep& step, const Zudoz& z) {
  const Point goal{step.x, step.y};
  if (std::fabs(goal.x - z.x) <= kArrive && std::fabs(goal.y - z.y) <= kArrive && z.speed < kStill)
    return Outcome::Done;
  const PathGrid::Goal reaches{[goal](Point p) { return distance(p, goal) <= PathGrid::kCell; },
                               [goal](Point p) { return std::max(0.0, distance(p, goal) - PathGrid::kCell); }};
  if (!steer(z, reaches, goal, nullptr, true)) return Outcome::Failed;
  return limited(step, "not at " + place(goal.x, goal.y));
}

Pilot::Outcome Pilot::walkTo(const Zudoz& z, const rt::Instance& target) {
  const Box touching = touchingOf(z, target);
  if (inside({z.x, z.y}, touching)) return Outcome::Done;
  const PathGrid::Goal reaches{[touching](Point p) { return inside(p, touching); },
                               [touching](Point p) { return distanceToBox(p, touching); }};
  const rt::Mask m = rt::maskOf(target);
  const Point middle = m.valid ? middleOf(m) : Point{target.x, target.y};
  return steer(z, reaches, middle, &target, false) ? Outcome::Busy : Outcome::Failed;
}

// One frame of striking: a swing once he faces the target within reach, a turn when it is in reach of
// another facing, else on toward a place to strike from. A strike is done with its one swing; a fight lets go
// of Space the frame after each swing and goes on, and waits for its stamina out of the enemy's way.
Pilot::Outcome Pilot::strike(const Zudoz& z, const rt::Instance& target, bool keepFighting) {
  if (phase_ == 1) return Outcome::Done;
  if (held_.count(rt::Key::Space)) return Outcome::Busy;
  const rt::Mask whole = rt::maskOf(target);
  if (!whole.valid) return fail(target.type().name() + " has no mask to strike");
  const rt::Mask m = keepFighting ? whole : solidlyMet(whole);  // a fight swings again where one falls short
  // A lit fire's menu holds his hands. Struck to light it, the fire is lit already; else away from it first.
  if (player::attackGated()) {
    if (target.is<Soulfire>()) return Outcome::Done;
    leaveTheFire(z);
    return Outcome::Busy;
  }
  if (z.curStamina <= kSwingStamina || world_.count(Sword::typeInfo()) > 0) {
    retreated_ = keepFighting && keepAway(z, middleOf(m), retreated_);
    return Outcome::Busy;
  }
  retreated_ = cornered_ = false;
  const int facing = player::facingIndex(z);
  for (const Turn& turn : kTurns) {
    if (!strikesFrom(z, {z.x, z.y}, turn, m, turn.facing == facing)) continue;
    if (turn.facing != facing) {
      wanted_.insert(turn.key);
    } else {
      wanted_.insert(rt::Key::Space);
      if (!keepFighting) phase_ = 1;
    }
    return Outcome::Busy;
  }
  const PathGrid::Goal reaches{
      [&z, m](Point p) {
        return std::any_of(std::begin(kTurns), std::end(kTurns),
                           [&](const Turn& t) { return strikesFrom(z, p, t, m, false); });
      },
      [box = boxOf(m)](Point p) { return std::max(0.0, distanceToBox(p, box) - kFarthestReach); }};
  return steer(z, reaches, middleOf(m), &target, false) ? Outcome::Busy : Outcome::Failed;
}

// A push: he walks to a spot a run-up away from the target on the side away from the push, level with its
// middle, then walks straight at it, which turns him that way, and swings once it is in reach; then waits
// while it slides. Done once it has moved and stands still, or is gone (a block come to rest on a pit fills
// it, and both go).
Pilot::Outcome Pilot::push(const RouteStep& step, const Zudoz& z, const rt::Instance& target) {
  enum Phase : std::uint64_t { kToSpot, kSwung, kWalksAtIt };
  if (phase_ == kSwung) {
    const bool moved = distance(pushedFrom_, {target.x, target.y}) >= 1;
    return moved && target.speed < kStill ? Outcome::Done : Outcome::Busy;
  }
  const rt::Mask m = rt::maskOf(target), body = rt::maskOf(z);
  if (!m.valid || !body.valid) return fail(target.type().name() + " has no mask to push");
  const Turn& turn = kTurns[step.facing - 1];
  if (phase_ == kToSpot) {
    const Point middle = middleOf(m), bodyMiddle = middleOf(body);
    const double apart = kRunUp + (turn.dx ? (m.right - m.left + body.right - body.left) / 2
                                           : (m.bottom - m.top + body.bottom - body.top) / 2);
    const Point spot{middle.x - (bodyMiddle.x - z.x) - turn.dx * apart,
                     middle.y - (bodyMiddle.y - z.y) - turn.dy * apart};
    if (std::fabs(spot.x - z.x) > kArrive || std::fabs(spot.y - z.y) > kArrive || z.speed >= kStill) {
      const PathGrid::Goal reaches{[spot](Point p) { return distance(p, spot) <= PathGrid::kCell; },
                                   [spot](Point p) { return std::max(0.0, distance(p, spot) - PathGrid::kCell); }};
      return steer(z, reaches, spot, &target, true) ? Outcome::Busy : Outcome::Failed;
    }
    phase_ = kWalksAtIt;
  }
  if (held_.count(rt::Key::Space) || z.curStamina <= kSwingStamina || world_.count(Sword::typeInfo()) > 0)
    return Outcome::Busy;
  if (player::facingIndex(z) == turn.facing && rt::overlaps(reachOf(z, {z.x, z.y}, turn.facing), m)) {
    wanted_.insert(rt::Key::Space);
    phase_ = kSwung;
    pushedFrom_ = {target.x, target.y};
  } else {
    wanted_.insert(turn.key);
  }
  return Outcome::Busy;
}

Pilot::Outcome Pilot::takeExit(const RouteStep& step, const Zudoz& z) {
  const rt::RoomDef* room = world_.rooms().byName(step.name);
  if (!room) return fail("no room " + step.name);
  std::vector<rt::Instance*> exits;
  for (rt::Instance* inst : world_.listOf(Teleporter::typeInfo()))
    if (rt::realEq(static_cast<const Teleporter*>(inst)->destination, room->index)) exits.push_back(inst);
  const bool wasChosen = chosen_;
  const auto* door = static_cast<const Teleporter*>(chooseTarget(exits, z));
  if (!door) return fail(wasChosen ? "the exit to " + step.name + " went" : "no exit to " + step.name + " here");
  if (phase_ == 0 && !rt::realEq(door->active, 1)) {
    const Outcome o = walkTo(z, *door);
    if (o == Outcome::Failed) return o;
    if (o == Outcome::Done) phase_ = 1;  // touched: the fade takes him
  }
  return limited(step, step.name + " not reached");
}

std::vector<rt::Mask> Pilot::exitsBut(const rt::Instance* target) const {
  std::vector<rt::Mask> out;
  for (const rt::TypeInfo* type : {&Teleporter::typeInfo(), &FleePussyroad::typeInfo()})
    for (const rt::Instance* exit : world_.listOf(*type))
      if (exit->alive() && exit != target)
        if (const rt::Mask m = rt::maskOf(*exit); m.valid) out.push_back(m);
  return out;
}

bool Pilot::buildMap(const Zudoz& z, const rt::Instance* target, bool fresh) {
  if (fresh || !walls_ || mapRoom_ != world_.roomIndex() || mapZudoz_ != z.id()) {
    const rt::Mask body = rt::maskOf(z);
    if (!body.valid) {
      fail("Zudoz has no mask to find a way with");
      return false;
    }
    const rt::RoomDef* room = world_.rooms().byIndex(world_.roomIndex());
    Box area{0, 0, room ? room->layout.width : 0, room ? room->layout.height : 0};
    std::vector<rt::Mask> solids;
    // A pit is kept off open or closed: closed it is solid, and open it swallows him.
    for (const rt::Instance* inst : world_.instances()) {
      if (!inst->alive() || !(inst->solid || inst->is<Hole>()) || inst == &z) continue;
      if (const rt::Mask m = rt::maskOf(*inst); m.valid) solids.push_back(m);
    }
    if (area.right <= 0 || area.bottom <= 0) {  // no size given: round what is solid and where he stands
      area = boxOf(body, kNoRoomSize);
      for (const rt::Mask& m : solids)
        area = {std::min(area.left, m.left - kNoRoomSize), std::min(area.top, m.top - kNoRoomSize),
                std::max(area.right, m.right + kNoRoomSize), std::max(area.bottom, m.bottom + kNoRoomSize)};
    }
    if (!PathGrid::fits(area.right - area.left, area.bottom - area.top)) {
      fail("the room is too large for the pilot's map");
      return false;
    }
    walls_ = std::make_unique<PathGrid>(area);
    for (const rt::Mask& m : solids)
      walls_->block(originsMeeting(z, boxOf(m)),
                    [&z, &m](Point p) { return rt::overlaps(rt::maskAt(z, p.x, p.y), m); });
    walls_->finish();
    mapRoom_ = world_.roomIndex();
    mapZudoz_ = z.id();
  }
  map_ = std::make_unique<PathGrid>(*walls_);
  for (Point p : stuckAt_) map_->avoid(p, kStuckRadius);
  for (const rt::Instance* enemy : world_.listOf(EnemyParent::typeInfo()))
    if (enemy->alive() && enemy != target) map_->avoid({enemy->x, enemy->y}, kEnemyRadius);
  for (const rt::Mask& exit : exitsBut(target))
    map_->avoid(middleOf(exit), std::hypot(exit.right - exit.left, exit.bottom - exit.top) / 2 + kExitMargin);
  return true;
}

bool Pilot::plan(const Zudoz& z, const PathGrid::Goal& goal, Point aim, const rt::Instance* target, bool fresh) {
  if (!buildMap(z, target, fresh)) return false;
  const int replans = course_ ? course_->replans : 0;
  course_ = std::make_unique<Course>();
  course_->way = map_->findPath({z.x, z.y}, goal);
  if (course_->way.empty()) {
    fail("no way from " + place(z.x, z.y) + " to " + place(aim.x, aim.y));
    return false;
  }
  course_->way.push_back(aim);
  course_->leadsTo = aim;
  course_->bestLeft = course_->left({z.x, z.y});
  course_->progressAt = frame_;
  course_->replans = replans;
  return true;
}

bool Pilot::steer(const Zudoz& z, const PathGrid::Goal& goal, Point aim, const rt::Instance* target, bool stopThere) {
  const bool stale = !course_ || mapRoom_ != world_.roomIndex() || mapZudoz_ != z.id() ||
                     distance(course_->leadsTo, aim) > kTargetMoved;
  if (stale && !plan(z, goal, aim, target, false)) return false;
  Course& c = *course_;
  const Point at{z.x, z.y};
  while (c.at + 1 < c.way.size() && (distance(at, c.way[c.at]) < kPassed || map_->clearLine(at, c.way[c.at + 1])))
    ++c.at;

  // Getting on? Else the way is planned anew, round the place he is stuck at, in case something solid moved.
  if (const double left = c.left(at); left < c.bestLeft - kProgress) {
    c.bestLeft = left;
    c.progressAt = frame_;
    c.replans = 0;
  } else if (frame_ - c.progressAt > kStuckFrames) {
    if (c.replans >= kMostReplans) {
      fail("stuck on the way to " + place(aim.x, aim.y));
      return false;
    }
    c.replans += 1;
    stuckAt_.push_back(at);
    if (!plan(z, goal, aim, target, true)) return false;
    return steer(z, goal, aim, target, stopThere);
  }

  // Each axis toward the point, or left to glide there at the end of a walk.
  const Point to = c.way[c.at];
  const bool stopping = stopThere && c.at + 1 == c.way.size();
  const double speedX = z.speed * rt::dcos(z.direction), speedY = -z.speed * rt::dsin(z.direction);
  auto axis = [&](double d, double v) {
    if (std::fabs(d) <= (stopping ? kArrive : kDeadband)) return 0;
    const int sign = d > 0 ? 1 : -1;
    if (stopping && v * sign > 0 && std::fabs(d) <= kGlide * std::fabs(v)) return 0;
    return sign;
  };
  std::pair<int, int> keys{axis(to.x - z.x, speedX), axis(to.y - z.y, speedY)};
  // Not into something solid: the free stride that comes nearest the point instead, if one comes nearer.
  const std::vector<rt::Mask> keepOff = exitsBut(target);
  if ((keys.first || keys.second) && !strideOf(world_, z, keys.first, keys.second, keepOff))
    keys = bestStride(world_, z, keepOff, distance(at, to), [&to](Point end) { return distance(end, to); });
  hold(keys.first, keys.second);
  return true;
}

bool Pilot::keepAway(const Zudoz& z, Point from, bool heldLast) {
  // Away from the target and the other enemies near enough to matter, never toward an exit, where a
  // knock-back would send him out of the room.
  std::vector<Point> near{from};
  for (const rt::Instance* enemy : world_.listOf(EnemyParent::typeInfo()))
    if (enemy->alive() && rt::pointDistance(z.x, z.y, enemy->x, enemy->y) < 2 * kKeepAway)
      near.push_back({enemy->x, enemy->y});
  auto nearest = [&near](Point p) {
    double d = std::numeric_limits<double>::infinity();
    for (Point e : near) d = std::min(d, distance(p, e));
    return d;
  };
  const double now = nearest({z.x, z.y});
  if (now >= kKeepAway) return false;
  // Cornered: the keys held to get away did not move him (the pilot's measure of a stride is rough), and
  // walking into a wall keeps his stamina from coming back. He stands his ground until his next swing.
  if (heldLast && rt::realEq(z.x, z.xPrevious) && rt::realEq(z.y, z.yPrevious)) cornered_ = true;
  if (cornered_) return false;
  const std::vector<rt::Mask> exits = exitsBut(nullptr);
  std::vector<Box> exitsMet;
  for (const rt::Mask& m : exits) exitsMet.push_back(originsMeeting(z, boxOf(m, kExitMargin)));
  const auto [ax, ay] = bestStride(world_, z, exits, -now, [&](Point end) {
    const bool byAnExit = std::any_of(exitsMet.begin(), exitsMet.end(), [end](const Box& b) { return inside(end, b); });
    return byAnExit ? std::numeric_limits<double>::infinity() : -nearest(end);
  });
  hold(ax, ay);
  return ax || ay;
}

void Pilot::leaveTheFire(const Zudoz& z) {
  const rt::Instance* fire = nullptr;
  for (const rt::Instance* f : world_.listOf(Soulfire::typeInfo()))
    if (f->alive() &&
        (!fire || rt::pointDistance(z.x, z.y, f->x, f->y) < rt::pointDistance(z.x, z.y, fire->x, fire->y)))
      fire = f;
  if (!fire) return;
  const Point from{fire->x, fire->y};
  const auto [ax, ay] = bestStride(world_, z, exitsBut(nullptr), -distance({z.x, z.y}, from),
                                   [from](Point end) { return -distance(end, from); });
  hold(ax, ay);
}

void Pilot::hold(int ax, int ay) {
  if (ax) wanted_.insert(ax > 0 ? rt::Key::D : rt::Key::A);
  if (ay) wanted_.insert(ay > 0 ? rt::Key::S : rt::Key::W);
}

void Pilot::send(std::vector<rt::InputEvent>& out) {
  auto emit = [&](rt::InputEvent e) {
    out.push_back(e);
    script_.push_back(inputLine(frame_, e));
  };
  for (rt::Key k : held_)
    if (!wanted_.count(k)) emit({rt::InputEvent::Kind::KeyUp, k});
  if (pointerHeld_ && !pointerWanted_)
    emit({.kind = rt::InputEvent::Kind::PointerUp, .x = pointerAt_.x, .y = pointerAt_.y});
  for (rt::Key k : wanted_)
    if (!held_.count(k)) emit({rt::InputEvent::Kind::KeyDown, k});
  if (pointerWanted_ && !pointerHeld_)
    emit({.kind = rt::InputEvent::Kind::PointerDown, .x = pointerWantedAt_.x, .y = pointerWantedAt_.y});
  else if (pointerWanted_ && (pointerAt_.x != pointerWantedAt_.x || pointerAt_.y != pointerWantedAt_.y))
    emit({.kind = rt::InputEvent::Kind::PointerMove, .x = pointerWantedAt_.x, .y = pointerWantedAt_.y});
  held_ = wanted_;
  pointerHeld_ = pointerWanted_;
  if (pointerWanted_) pointerAt_ = pointerWantedAt_;
}

std::string Pilot::recording(std::uint64_t lastFrame) const {
  std::string text;
  for (const std::string& line : script_) text += line + "\n";
  if (lastFrame > 0) text += std::to_string(lastFrame) + " end\n";
  return text;
}

}  // namespace app
