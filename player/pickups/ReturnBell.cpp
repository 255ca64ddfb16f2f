/*
 * Decides twice whether the bell may lie here: onCreate asks the slot file, onFrame asks Zudoz's
 * own bell. A touch updates both, so another bell in the room notices through onFrame. The touch
 * leaves hasIt as it was read.
 */
#include "player/pickups/ReturnBell.h"

#include "player/Zudoz.h"
#include "player/pickups/Hearts.h"
#include "player/pickups/PickupRules.h"
#include "runtime/core/Draw.h"
#include "runtime/core/Reals.h"
#include "runtime/core/World.h"
#include "shell/SlotFile.h"

RT_REGISTER(ReturnBell)

namespace {
constexpr double kLaterHeartBelow = 40;
}  // namespace

void ReturnBell::describe(rt::TypeBuilder<ReturnBell>& t) {
  RT_FIELDS(t, hasIt);
  t.collision(&ReturnBell::touched);
}

ReturnBell::ReturnBell() { sprite = rt::sprite("spr_ReturnBell"); }

void ReturnBell::onCreate() {
  hasIt = pickups::readSlot(shell::key::bell);
  if (rt::realEq(hasIt, 1)) pickups::replaceByHeart(*this);
  pickups::placeMarker(*this);
  if (rt::realEq(hasIt, 0)) pickups::lightUp(*this);
}

void ReturnBell::onFrame() {
  const Zudoz* zudoz = rt::first<Zudoz>();
  if (!zudoz || !rt::realEq(zudoz->bell, 1)) return;
  destroy();
  rt::create<Heart_5>(x, y + kLaterHeartBelow);
}

void ReturnBell::touched(Zudoz& zudoz) {
  pickups::playFoundItem();
  {
    shell::SlotFile file(pickups::activeSlot());
    file.write(shell::key::bell, 1);
    // His value is taken back from the file, so it mirrors what the slot holds; onFrame of the
    // other bells tests exactly this field.
    zudoz.bell = file.read(shell::key::bell);
  }
  destroy();
}
