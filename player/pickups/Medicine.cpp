#include "player/pickups/Medicine.h"

#include "player/Zudoz.h"
#include "player/pickups/PickupRules.h"
#include "runtime/core/Draw.h"
#include "runtime/core/Reals.h"
#include "runtime/core/World.h"
#include "shell/GameMaster.h"
#include "shell/Letter.h"
#include "shell/SlotFile.h"

RT_REGISTER(Medicine)

namespace {

constexpr double kOnOffer = 3;
constexpr double kHeartsPerPlaythrough = 45;

namespace key = shell::key;

// The boss records a new journey starts without ("Old" and "Dragon" stay as they are).
const shell::NumberKey* const kBossRecords[] = {
    &key::bossJelmother, &key::bossJelfather, &key::bossJeltwins, &key::bossJelhope, &key::bossForgotten,
    &key::bossCuty,      &key::bossRose,      &key::bossFear,     &key::bossPrince,
};

}  // namespace

void Medicine::describe(rt::TypeBuilder<Medicine>& t) {
  RT_FIELDS(t, hasIt, maxNumber, heartValue);
  t.collision(&Medicine::touched);
}

Medicine::Medicine() { sprite = rt::sprite("spr_Medicine"); }

void Medicine::onCreate() {
  pickups::placeMarker(*this);
  maxNumber = kOnOffer;
  hasIt = pickups::readSlot(key::medicine);
  if (hasIt > maxNumber) {
    pickups::replaceByHeart(*this);
    return;
  }
  heartValue = kHeartsPerPlaythrough * pickups::playthrough();
  if (rt::realEq(hasIt, 0)) pickups::lightUp(*this);
}

// The count it tests is the one of the end of the frame before: another medicine taken in this frame shows only
// at the next.
void Medicine::onEndFrame() {
  if (hasIt > maxNumber) {
    pickups::replaceByHeart(*this);
    return;
  }
  hasIt = pickups::readSlot(key::medicine);
}

// Taken or replaced, the controller goes by the slot's playthrough from now on.
void Medicine::onDestroy() {
  if (GameMaster* master = rt::first<GameMaster>()) master->myPlaythrough = pickups::readSlot(key::playThrough);
}

// The playthrough rises from the controller's, so two medicines taken in one frame count once and raise it
// twice. Zudoz keeps the playthrough he was made with until he is made anew.
void Medicine::touched(Zudoz& zudoz) {
  pickups::playFoundItem();
  zudoz.curHearts += heartValue;
  GameMaster* master = rt::first<GameMaster>();
  {
    shell::SlotFile file(pickups::activeSlot());
    file.write(key::medicine, hasIt + 1);
    file.write(key::playThrough, (master ? master->myPlaythrough : 0) + 1);
    for (const shell::NumberKey* record : kBossRecords) file.write(*record, 0);
    // The family writes again: the next arrival in the desert shows the letter of the new journey.
    const double letter = shell::nextJourneysLetter(file.read(key::letterRead));
    file.write(key::letterRead, letter);
    if (master) {
      master->myPlaythrough = file.read(key::playThrough);
      master->letterRead = letter;
    }
  }
  destroy();
}
