/*
 * Reads the slot's ownership flag at creation to decide how the item appears, and on Zudoz's touch
 * sets that flag and fills his hand. Both steps build the key from the row's item string, so they
 * always agree on which flag they mean.
 */
#include "player/pickups/Equipment.h"

#include "player/Zudoz.h"
#include "player/pickups/PickupRules.h"
#include "runtime/core/Draw.h"
#include "runtime/core/Reals.h"
#include "shell/SlotFile.h"

RT_REGISTER_FAMILY(EquipmentPickup)
RT_REGISTER(PU_Zippo)
RT_REGISTER(Sword1)

namespace {

const EquipmentRow kZippo{"spr_PU_Zippo", shell::item::zippo, &Zudoz::equipOne, nullptr};
const EquipmentRow kSword{"spr_Sword1", shell::item::sword, &Zudoz::equipTwo, &shell::key::equipTwo};

}  // namespace

EquipmentPickup::EquipmentPickup(const EquipmentRow& row) : row_(row) { sprite = rt::sprite(row.sprite); }

PU_Zippo::PU_Zippo() : EquipmentPickup(kZippo) {}
Sword1::Sword1() : EquipmentPickup(kSword) {}

void EquipmentPickup::describe(rt::TypeBuilder<EquipmentPickup>& t) {
  RT_FIELDS(t, hasIt);
  t.collision(&EquipmentPickup::touched);
}

void EquipmentPickup::onCreate() {
  hasIt = pickups::readSlot(shell::ownedKey(row_.item));
  // A flag that is neither 0 nor 1 leaves the item lying there without a ray, and it can still be
  // taken.
  if (rt::realEq(hasIt, 1))
    pickups::replaceByHeart(*this);
  else if (rt::realEq(hasIt, 0))
    pickups::lightUp(*this);
}

// The item the hand held before stays owned. The save sync writes the hands at the end of this frame and reads
// the ownership back.
void EquipmentPickup::touched(Zudoz& zudoz) {
  pickups::playFoundItem();
  {
    shell::SlotFile file(pickups::activeSlot());
    file.write(shell::ownedKey(row_.item), 1);
    // Only the sword's row names a hand key; the lighter's is null, hence the check.
    if (row_.savedHand) file.write(*row_.savedHand, row_.item);
  }
  zudoz.*row_.hand = std::string(row_.item);
  destroy();
}
