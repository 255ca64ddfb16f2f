// The one-time items: each tested against its slot key when it is made (a Heart_1 where the slot owns it, a
// light ray over it where it does not), the lighter and the sword put in hand for good, the medicine's hearts,
// count, playthrough, boss records and the next letter, and the return bell recorded.
#include <gtest/gtest.h>

#include <string>

#include "player/hitboxes/Sword.h"
#include "player/pickups/Equipment.h"
#include "player/pickups/Hearts.h"
#include "player/pickups/Lightray.h"
#include "player/pickups/Medicine.h"
#include "player/pickups/ReturnBell.h"
#include "tests/player/pickups/PickupFixture.h"
#include "world/hazards/DangerZone.h"

namespace {

using testing_support::PickupFixture;

// Builds the slot text a test opens with and reads back what the pickups wrote. Items read their
// key from the slot, so a test states ownership in the text first, opens it, and only then makes
// the item.
class OneTimeItems : public PickupFixture {
 protected:
  // The new-game slot with more lines in STATS, and its playthrough.
  static std::string slotWith(const std::string& stats, int playthrough = 1) {
    std::string slot = testing_support::kNewSlot;
    const std::string first = "playThrough=1\n";
    // The new-game slot must contain this exact line: if find() came back with npos, replace()
    // would throw std::out_of_range.
    slot.replace(slot.find(first), first.size(), "playThrough=" + std::to_string(playthrough) + "\n");
    // Inserting just before [LOC] puts the lines at the end of the section above it, which is
    // STATS. Each added line needs its own line break, or it would run into the [LOC] header.
    slot.insert(slot.find("[LOC]"), stats);
    return slot;
  }
  std::string slot(const std::string& key) {
    // Keys are written as section, slash, name, as in STATS/zippo. The entries are kept in a local
    // because the iterator points into them until the value is copied out.
    const auto entries = slotEntries();
    const auto it = entries.find(key);
    return it == entries.end() ? "" : it->second;
  }
};

// The two flags are separate because an item can be neither replaced nor lit: a medicine at count
// 3 is still on offer but has no ray.
struct OwnershipCase {
  const char* type;
  const char* stats;  // the slot's key, as the file holds it
  bool replaced;      // a Heart_1 lies where it was made
  bool lit;           // it stands under a light ray
};

// GoogleTest prints the parameter of a failing case through this operator, which it finds because
// it stands in the same namespace as the struct.
std::ostream& operator<<(std::ostream& out, const OwnershipCase& c) { return out << c.type << " with " << c.stats; }

class Ownership : public OneTimeItems, public ::testing::WithParamInterface<OwnershipCase> {};

TEST_P(Ownership, AnOwnedItemIsAHeartAndOneNotFoundStandsUnderALight) {
  const OwnershipCase& c = GetParam();
  open(slotWith(c.stats));
  const double x = zudoz().x + kAway, y = zudoz().y;
  // No frame runs between this line and the checks, so both the swap for a heart and the light ray
  // must happen while the item is being made. The returned reference is dropped, as an owned item
  // has already given way to its heart.
  away(c.type);
  EXPECT_EQ(countOf(c.type), c.replaced ? 0 : 1);
  const Heart_1* heart = rt::first<Heart_1>();
  // The comparison works both ways: a heart must lie here when the item is owned, and none may
  // when it is not.
  ASSERT_EQ(heart != nullptr, c.replaced);
  if (heart) {
    EXPECT_EQ(heart->x, x);
    EXPECT_EQ(heart->y, y);
    EXPECT_NE(rt::first<DangerZone>(), nullptr) << "the heart's marker";
  }
  const Lightray* ray = rt::first<Lightray>();
  ASSERT_EQ(ray != nullptr, c.lit);
  if (ray) {
    EXPECT_EQ(ray->x, x);
    EXPECT_EQ(ray->y, y - 120);
  }
}

// The medicine stays on offer up to a count of 3 but shows its light only to a slot that has none.
INSTANTIATE_TEST_SUITE_P(
    OneTimeItems, Ownership,
    ::testing::Values(OwnershipCase{"PU_Zippo", "", false, true}, OwnershipCase{"PU_Zippo", "zippo=1\n", true, false},
                      OwnershipCase{"Sword1", "sword=0\n", false, true},
                      OwnershipCase{"Sword1", "sword=1\n", true, false}, OwnershipCase{"ReturnBell", "", false, true},
                      OwnershipCase{"ReturnBell", "bell=1\n", true, false}, OwnershipCase{"Medicine", "", false, true},
                      OwnershipCase{"Medicine", "medicine=3\n", false, false},
                      OwnershipCase{"Medicine", "medicine=4\n", true, false}));

TEST_F(OneTimeItems, TheLighterGoesIntoTheLeftHandAndTheHandsOldItemStaysOwned) {
  Zudoz& z = open(slotWith("fuel=1\nequipOne=fuel\n"));
  // Shows that the slot really put the fuel in his hand, so the change to the lighter below can
  // only come from the pickup.
  ASSERT_EQ(z.equipOne, "fuel");
  onZudoz("PU_Zippo");
  step();
  EXPECT_EQ(countOf("PU_Zippo"), 0);
  EXPECT_EQ(z.equipOne, "zippo");
  EXPECT_EQ(z.zippo, 1) << "the save sync read the new key back in the same frame";
  EXPECT_EQ(z.fuel, 1);
  EXPECT_EQ(slot("STATS/zippo"), "1");
  EXPECT_EQ(slot("STATS/equipOne"), "zippo");
  EXPECT_EQ(z.equipTwo, "nothing") << "the other hand is untouched";
}

TEST_F(OneTimeItems, TheSwordGoesIntoTheRightHandAndSwingsAtOnce) {
  Zudoz& z = open();
  onZudoz("Sword1");
  step();
  EXPECT_EQ(z.equipTwo, "sword");
  EXPECT_EQ(z.sword, 1);
  EXPECT_EQ(slot("STATS/sword"), "1");
  EXPECT_EQ(slot("STATS/equipTwo"), "sword");
  // No step() follows, so the press itself must bring out the sword's hitbox.
  keyDown({rt::Key::Space});
  EXPECT_EQ(rt::count<Sword>(), 1);
}

TEST_F(OneTimeItems, AnItemFoundIsOwnedForTheSlotSoTheRoomsNextOneIsAHeart) {
  open();
  onZudoz("PU_Zippo");
  step();
  // Made after the frame in which the first one was recorded, so it finds the key at its making
  // and is a heart before another frame runs.
  away("PU_Zippo");
  EXPECT_EQ(countOf("PU_Zippo"), 0);
  EXPECT_EQ(countOf("Heart_1"), 1);
}

TEST_F(OneTimeItems, TheMedicineGivesItsHeartsAndStartsTheNextPlaythroughAtOnce) {
  // LETTERREAD is appended at the end of the new-game text and is read back below as part of LOC,
  // so that text has to end in the LOC section. The boss records start with mixed values to show
  // which are set back and which are kept.
  Zudoz& z = open(slotWith("medicine=0\n") + "LETTERREAD=1\n[BOSS]\nPrince=3\nJelmother=1\nCuty=1\nDragon=1\nOld=1\n");
  ASSERT_EQ(master().myPlaythrough, 1);
  const double x = z.x, y = z.y, hearts = z.curHearts;
  const Medicine& medicine = static_cast<Medicine&>(onZudoz("Medicine"));
  // Read before the step, because the step takes the medicine and the reference must not be used
  // after it.
  EXPECT_EQ(medicine.heartValue, 45);
  EXPECT_EQ(medicine.maxNumber, 3);
  step();
  EXPECT_EQ(countOf("Medicine"), 0);
  EXPECT_DOUBLE_EQ(z.curHearts, hearts + 45);
  EXPECT_EQ(master().myPlaythrough, 2);
  EXPECT_EQ(z.myPlaythrough, 1) << "Zudoz goes by the playthrough he was made with";
  EXPECT_EQ(slot("STATS/playThrough"), "2");
  EXPECT_EQ(slot("STATS/medicine"), "1");
  for (const char* boss :
       {"Jelmother", "Jelfather", "Jeltwins", "Jelhope", "Forgotten", "Cuty", "Rose", "Fear", "Prince"})
    EXPECT_EQ(slot(std::string("BOSS/") + boss), "0") << boss;
  // Dragon and Old are not among the nine records set back to 0, so their 1 survives the new
  // playthrough.
  EXPECT_EQ(slot("BOSS/Dragon"), "1");
  EXPECT_EQ(slot("BOSS/Old"), "1");
  EXPECT_EQ(slot("LOC/LETTERREAD"), "2") << "the sister's letter waits in the desert";
  EXPECT_EQ(master().letterRead, 2);
  // The new playthrough starts where he stands: neither the room nor his position changes.
  EXPECT_EQ(world_->roomIndex(), kPickupRoom);
  EXPECT_EQ(z.x, x);
  EXPECT_EQ(z.y, y);
  // A heart taken from now on gives by the new playthrough.
  onZudoz("Heart_5");
  const double before = z.curHearts;
  step();
  // A Heart_5 gives 5 times the playthrough, so 5 * 2 = 10. It goes by the controller's 2 and not
  // by the 1 that Zudoz still carries.
  EXPECT_DOUBLE_EQ(z.curHearts - before, 10);
}

TEST_F(OneTimeItems, TheFourthMedicineIsTheLastOnOffer) {
  Zudoz& z = open(slotWith("medicine=3\n", 4));
  const double hearts = z.curHearts;
  onZudoz("Medicine");
  step();
  // The medicine gives 45 times the playthrough, here 45 * 4 = 180. The count of 3 is still within
  // the maximum, and taking this one makes it 4, so the next medicine is a heart as soon as it is
  // made.
  EXPECT_DOUBLE_EQ(z.curHearts, hearts + 180);
  EXPECT_EQ(slot("STATS/medicine"), "4");
  EXPECT_EQ(slot("STATS/playThrough"), "5");
  away("Medicine");
  EXPECT_EQ(countOf("Medicine"), 0);
  EXPECT_EQ(countOf("Heart_1"), 1);
}

// The count a medicine tests is the one it read at the end of the frame before.
TEST_F(OneTimeItems, ASecondMedicineTurnsIntoAHeartOneFrameAfterTheCountPassedThree) {
  open(slotWith("medicine=3\n"));
  onZudoz("Medicine");
  const rt::Instance& other = away("Medicine");
  // Copied now, because the second step removes this medicine and its heart must lie on the same
  // spot.
  const double x = other.x, y = other.y;
  step();
  EXPECT_EQ(countOf("Medicine"), 1) << "still on offer in the frame the first was taken";
  step();
  EXPECT_EQ(countOf("Medicine"), 0);
  const Heart_1* heart = rt::first<Heart_1>();
  ASSERT_NE(heart, nullptr);
  EXPECT_EQ(heart->x, x);
  EXPECT_EQ(heart->y, y);
}

// Each medicine pays the 45 it was made with, 90 in all. Both count up from what was held before
// the frame, so the file ends at 1 and not 2, while the playthrough builds up from 1 to 2 to 3.
// The letter goes from 1 to 4, where a single medicine takes it to 2.
TEST_F(OneTimeItems, TwoMedicinesTakenInOneFrameCountOnceAndRaiseThePlaythroughTwice) {
  Zudoz& z = open(testing_support::kNewSlot + "LETTERREAD=1\n");
  onZudoz("Medicine");
  onZudoz("Medicine");
  const double hearts = z.curHearts;
  step();
  EXPECT_DOUBLE_EQ(z.curHearts, hearts + 90);
  EXPECT_EQ(slot("STATS/medicine"), "1");
  EXPECT_EQ(slot("STATS/playThrough"), "3");
  EXPECT_EQ(master().myPlaythrough, 3);
  EXPECT_EQ(slot("LOC/LETTERREAD"), "4") << "the letter of the third journey";
}

TEST_F(OneTimeItems, AMedicineThatEndsPutsTheControllerOnTheSlotsPlaythrough) {
  open(slotWith("", 3));
  // A value the slot does not hold, so the 3 expected below can only have been read from the slot.
  // The medicine is destroyed without being taken, and no frame runs before the check.
  master().myPlaythrough = 7;
  away("Medicine").destroy();
  EXPECT_EQ(master().myPlaythrough, 3);
}

// A bell already owned when it is made turns into a Heart_1 on its own spot. One that becomes
// owned while it lies in the room turns into a Heart_5 placed 40 px lower, a frame after the first
// was recorded.
TEST_F(OneTimeItems, TheReturnBellIsRecordedAndASecondInTheRoomBecomesAHeartLower) {
  Zudoz& z = open();
  onZudoz("ReturnBell");
  const rt::Instance& second = away("ReturnBell");
  const double x = second.x, y = second.y;
  step();
  EXPECT_EQ(z.bell, 1);
  EXPECT_EQ(slot("STATS/bell"), "1");
  EXPECT_EQ(countOf("ReturnBell"), 1) << "the second goes at its next frame";
  step();
  EXPECT_EQ(countOf("ReturnBell"), 0);
  const Heart_5* heart = rt::first<Heart_5>();
  ASSERT_NE(heart, nullptr);
  EXPECT_EQ(heart->x, x);
  EXPECT_EQ(heart->y, y + 40);
}

TEST_F(OneTimeItems, AnOwnedBellLeavesItsOwnMarkerBesideItsHearts) {
  open(slotWith("bell=1\n"));
  away("ReturnBell");
  int markers = 0;
  // This counts the markers of the whole room, so the 2 holds only while the pickup room lays no
  // DangerZone of its own.
  rt::each<DangerZone>([&](const DangerZone&) { ++markers; });
  EXPECT_EQ(markers, 2) << "the bell's and the heart's";
}

}  // namespace
