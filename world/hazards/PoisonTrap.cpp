/*
 * Counts a trap's rest down frame by frame and, when Zudoz touches it at zero, creates three
 * clouds and starts the rest anew.
 */
#include "world/hazards/PoisonTrap.h"

#include "enemies/base/EnemySheet.h"
#include "player/Zudoz.h"
#include "runtime/core/Draw.h"
#include "runtime/core/Reals.h"
#include "runtime/core/World.h"
#include "world/hazards/DangerZone.h"
#include "world/hazards/PoisonFields.h"

RT_REGISTER(PoisonTrap)

namespace {

constexpr double kRest = 50;
// Where its three clouds come out, in this order, from its position.
constexpr double kCloudsX[] = {10, 0, -10};
constexpr double kCloudsBelow = 18;

}  // namespace

void PoisonTrap::describe(rt::TypeBuilder<PoisonTrap>& t) {
  RT_FIELDS(t, counter, depthi).collision(&PoisonTrap::trodden);
}

PoisonTrap::PoisonTrap() { sprite = rt::sprite("spr_PoisonTrap"); }

void PoisonTrap::onCreate() {
  rt::create<DangerZone>(x, y);
  depthi = enemies::kHeightSort - y;
  depth = depthi;
  frameSpeed = 0;
  counter = 0;
}

void PoisonTrap::onFrame() {
  // Stops at 0, the one value at which trodden fires.
  if (counter > 0) counter -= 1;
}

void PoisonTrap::trodden(Zudoz&) {
  if (!rt::realEq(counter, 0)) return;
  // A trap at (100, 200) puts them at (110, 218), (100, 218) and (90, 218).
  for (const double dx : kCloudsX) rt::create<PoisonCloud_small>(x + dx, y + kCloudsBelow);
  counter = kRest;
}
