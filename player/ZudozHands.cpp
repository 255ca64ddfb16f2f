// The two hands: Space uses the right one, Ctrl the left. An empty hand is a paw that pushes, talks and knocks
// back through a one-frame Action; the right hand swings the sword, the left throws the lighter's flames.
// Backspace near danger or while he is dead shows that he cannot rest, and a tap on him opens or closes the bag.
#include "player/ZudozHands.h"

#include "player/bag/Bag.h"
#include "player/checkpoint/HeartBankButton.h"
#include "player/hitboxes/Action.h"
#include "player/hitboxes/Sword.h"
#include "player/hud/CantRest.h"
#include "runtime/core/Reals.h"
#include "runtime/core/World.h"
#include "shell/SlotKeys.h"
#include "world/hazards/DangerZone.h"

namespace {

constexpr double kPawNeedsRight = 2.5, kPawNeedsLeft = -5, kSwordNeeds = 2.5;

// The costs fall as attack power grows, below zero for a strong enough dog: they are not clamped.
double pawCost(const Zudoz& z) { return z.maxStamina / 9.2 + 9 - z.maxAttackPower + 3.23112; }
double swordCost(const Zudoz& z) { return z.maxStamina / 8.2 + 10 - z.maxAttackPower + 3.23112; }

// The cost is paid even before the first end of frame has given him a facing, when no probe is made.
void paw(Zudoz& z) {
  z.curStamina -= pawCost(z);
  if (const int facing = player::facingIndex(z))
    rt::create<Action>(z.x + player::kPawReach * rt::dcos(player::facingAngle(facing)),
                       z.y - player::kPawReach * rt::dsin(player::facingAngle(facing)));
}

void swing(Zudoz& z) {
  Sword* sword = rt::create<Sword>(z.x, z.y);
  if (const int facing = player::facingIndex(z)) sword->angle = player::facingAngle(facing);
  z.curStamina -= swordCost(z);
}

}  // namespace

bool Zudoz::canRest() const { return rt::realEq(dead, 0) && !world::dangerNear(x, y); }

void Zudoz::onKeyPressed(rt::Key key) {
  if (key == rt::Key::Backspace && !canRest()) {
    const rt::View& view = rt::world().view();
    rt::create<CantRest>(view.x + rt::View::width / 2, view.y + rt::View::height / 2);
  }
  if (!rt::realEq(dead, 0) || player::attackGated()) return;
  if (key == rt::Key::Space) {
    if (curStamina > kPawNeedsRight && equipTwo == shell::item::nothing) paw(*this);
    if (rt::count<Sword>() == 0 && rt::realEq(sword, 1) && curStamina > kSwordNeeds && equipTwo == shell::item::sword)
      swing(*this);
  } else if (key == rt::Key::Ctrl) {
    if (equipOne == shell::item::nothing && curStamina > kPawNeedsLeft) paw(*this);
    player::useLighter(*this, player::LighterUse::Press);
  }
}

void Zudoz::onTapReleased() { player::toggleBag(); }
