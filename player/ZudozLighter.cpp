// The lighter: a press of Ctrl throws one flame ahead of Zudoz, holding it keeps a stream going, one flame a
// frame. The stream grows dearer with cleverness, and from cleverness 10 its flames fly straight instead of
// rising. Stamina is paid down to -30 even when too little was left for a flame.
#include <limits>

#include "player/ZudozHands.h"
#include "player/checkpoint/HeartBankButton.h"
#include "player/effects/Flame_small.h"
#include "runtime/core/World.h"
#include "shell/SlotKeys.h"

namespace {

constexpr double kPaidDownTo = -30;
constexpr double kPressNeeds = 20, kPressCost = 20;
constexpr double kHoldNeeds = 5;
constexpr double kStraightFrom = 10;  // cleverness from which the stream's flames are fireballs

// The stream's cost per frame, base + c / divisor, in bands of cleverness.
struct HoldBand {
  double from;
  double base, divisor;
};
constexpr HoldBand kHoldBands[] = {
    {-std::numeric_limits<double>::infinity(), 4, 9}, {10, 5, 8}, {20, 6, 7}, {30, 7, 6}};

double holdCost(double c) {
  const HoldBand* band = &kHoldBands[0];
  for (const HoldBand& b : kHoldBands)
    if (c >= b.from) band = &b;
  return band->base + c / band->divisor;
}

// Where a flame leaves his paw, by facing, and on which axis it scatters by j; a pressed flame thrown to the
// right leaves from one fixed point.
enum class Scatter { None, X, Y };
struct Spawn {
  double dx, dy;
  Scatter press, hold;
};
constexpr Spawn kSpawns[] = {
    {30, 10, Scatter::None, Scatter::Y},
    {0, -30, Scatter::X, Scatter::X},
    {-30, 10, Scatter::Y, Scatter::Y},
    {0, 50, Scatter::X, Scatter::X},
};

void throwFlame(const Zudoz& z, int facing, player::LighterUse use) {
  const double c = z.myCleverness;
  const Spawn& spawn = kSpawns[facing - 1];
  const double reach = 2 + c / 20;
  const double j = rt::world().random().realRange(-reach, reach);
  const Scatter scatter = use == player::LighterUse::Press ? spawn.press : spawn.hold;
  Flame_small* flame = rt::create<Flame_small>(z.x + spawn.dx + (scatter == Scatter::X ? j : 0),
                                               z.y + spawn.dy + (scatter == Scatter::Y ? j : 0));
  const double angle = player::facingAngle(facing);
  flame->speed = 3 + c / 10;
  flame->direction = angle;
  flame->counter = 10 + c;
  flame->zudozMade = 1;
  flame->shotDir = angle;
  flame->shotPower = 3 + c / 14;
  if (use == player::LighterUse::Hold && c >= kStraightFrom) flame->fireball = 1;
}

}  // namespace

namespace player {

void useLighter(Zudoz& z, LighterUse use) {
  if (!rt::realEq(z.dead, 0) || attackGated() || !rt::realEq(z.zippo, 1) || z.equipOne != shell::item::zippo) return;
  const bool press = use == LighterUse::Press;
  if (z.curStamina > (press ? kPressNeeds : kHoldNeeds))
    if (const int facing = facingIndex(z)) throwFlame(z, facing, use);
  if (z.curStamina > kPaidDownTo) z.curStamina -= press ? kPressCost : holdCost(z.myCleverness);
}

}  // namespace player
