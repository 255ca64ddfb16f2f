// What every pickup shares: the danger marker where it starts, which pickups a strike takes and which only a
// touch, the sound each plays, the drawing depth against Zudoz, and the light ray over a one-time item.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "player/hitboxes/Sword.h"
#include "player/pickups/Lightray.h"
#include "runtime/core/Draw.h"
#include "tests/player/pickups/PickupFixture.h"
#include "world/hazards/DangerZone.h"

namespace {

using testing_support::PickupFixture;

class PickupRules : public PickupFixture {};

// A slot as a new game leaves it and owning nothing: every one-time item is on offer.
const std::string& freshSlot() { return testing_support::kNewSlot; }

// Compares coordinates exactly, which works because a marker is made with the pickup's own
// position; one even slightly off would not be counted. Each comparison adds 0 or 1.
int markersAt(double x, double y) {
  int n = 0;
  rt::each<DangerZone>([&](const DangerZone& d) { n += d.x == x && d.y == y; });
  return n;
}

struct PickupCase {
  const char* type;
  bool marks;         // leaves a DangerZone where it starts
  bool struck;        // a strike takes it; else only Zudoz's touch
  const char* sound;  // played when taken; nullptr: silent
};

// Names the case by its type in GoogleTest's failure messages.
std::ostream& operator<<(std::ostream& out, const PickupCase& c) { return out << c.type; }

// Each row runs through the four EveryPickup tests, so a new pickup needs only a row here. The
// four rows that a strike does not take are the same ones that play snd_FoundItem.
const PickupCase kPickups[] = {
    {"HeartV", true, true, "snd_findHeart"},
    {"Heart_1", true, true, "snd_findHeart"},
    {"Heart_5", true, true, "snd_findHeart"},
    {"Heart_10", true, true, "snd_findHeart"},
    {"Heart_X", true, true, "snd_findHeart"},
    {"HeartLevel", false, true, "snd_findHeart"},
    {"StaminaKnull", true, true, nullptr},
    {"StaminaKnull_Big", true, true, nullptr},
    {"StaminaDrink", true, true, nullptr},
    {"Key", false, true, nullptr},
    {"Pills", true, true, nullptr},  // taken before it has lain ten frames
    {"PU_Zippo", false, false, "snd_FoundItem"},
    {"Sword1", false, false, "snd_FoundItem"},
    {"Medicine", true, false, "snd_FoundItem"},
    {"ReturnBell", true, false, "snd_FoundItem"},
};

class EveryPickup : public PickupRules, public ::testing::WithParamInterface<PickupCase> {};

TEST_P(EveryPickup, LeavesAMarkerThatOutlastsIt) {
  const PickupCase& c = GetParam();
  // The slot must own nothing: an owned one-time item would turn into a Heart_1 when made, which
  // leaves a marker of its own and would upset the counts.
  open(freshSlot());
  const rt::Instance& pickup = onZudoz(c.type);
  // Copied before the step, since the pickup is gone after it while its marker must still be found
  // at this place.
  const double x = pickup.x, y = pickup.y;
  EXPECT_EQ(markersAt(x, y), c.marks ? 1 : 0);
  step();
  EXPECT_EQ(countOf(c.type), 0) << "taken by his touch";
  EXPECT_EQ(markersAt(x, y), c.marks ? 1 : 0) << "the marker stays where the pickup lay";
  // He stands on the marker, so danger is near him exactly when the pickup left one. This relies
  // on the room having no other DangerZone close by.
  EXPECT_EQ(world::dangerNear(zudoz().x, zudoz().y), c.marks) << "no rest and no leaving play on the spot";
}

TEST_P(EveryPickup, IsStruckByTheSwordOrOnlyTouched) {
  const PickupCase& c = GetParam();
  open(freshSlot());
  // Made 300 px from Zudoz so that only the sword can reach it. On his own spot his touch would
  // take it as well, and the rows that a strike must not take would fail.
  const rt::Instance& pickup = away(c.type);
  rt::create<Sword>(pickup.x, pickup.y);
  step();
  EXPECT_EQ(countOf(c.type), c.struck ? 0 : 1);
}

TEST_P(EveryPickup, PlaysItsSoundOnceTakenWhileSoundIsOn) {
  const PickupCase& c = GetParam();
  open(freshSlot());
  onZudoz(c.type);
  step();
  // Both sounds are checked for every row, so a silent pickup must play neither and the others
  // only their own. The null test comes first because a std::string must not be built from a null
  // pointer, and the names are compared by content, not by address.
  for (const char* sound : {"snd_findHeart", "snd_FoundItem"})
    EXPECT_EQ(playing(sound), c.sound && std::string(c.sound) == sound) << sound;
}

TEST_P(EveryPickup, IsSilentWithSoundOff) {
  const PickupCase& c = GetParam();
  open(freshSlot());
  master().sound = 0;
  onZudoz(c.type);
  step();
  // Shows that the pickup was really taken, so the silence is not just a pickup still lying there.
  EXPECT_EQ(countOf(c.type), 0);
  EXPECT_FALSE(playing("snd_findHeart"));
  EXPECT_FALSE(playing("snd_FoundItem"));
}

INSTANTIATE_TEST_SUITE_P(PickupRules, EveryPickup, ::testing::ValuesIn(kPickups));

// Front applies to a pickup at least 3 px below Zudoz and behind to the rest. Since two zeros mean
// that the depth is left alone, a pickup that takes exactly his depth cannot be described here.
struct DepthCase {
  const char* type;
  double front, behind;  // added to Zudoz's depth; both 0: it keeps the depth it was made with
};

std::ostream& operator<<(std::ostream& out, const DepthCase& c) { return out << c.type; }

class PickupDepths : public PickupRules, public ::testing::WithParamInterface<DepthCase> {};

// Pickups lying 3 px or more below him are drawn over him, the others under him.
TEST_P(PickupDepths, FollowZudozByWhereTheyLieAgainstHim) {
  const DepthCase& c = GetParam();
  Zudoz& z = open(freshSlot());
  // Far enough from 0 to tell a pickup that follows him from one that keeps the depth it was made
  // with. With his depth at 50, a HeartV is expected at 50 - 5 = 45 when it lies in front and at
  // 50 + 4 = 54 otherwise.
  z.depth = 50;
  const double made = 0;
  // The offsets of 3 and 2 px stand on either side of the limit, and -40 lies well above him. All
  // three are 300 px to one side, so his touch takes none of them before the depths are read.
  rt::Instance& below3 = away(c.type, kAway, 3);
  rt::Instance& below2 = away(c.type, -kAway, 2);
  rt::Instance& above = away(c.type, kAway, -40);
  step();
  const bool follows = c.front != 0 || c.behind != 0;
  EXPECT_EQ(below3.depth, follows ? z.depth + c.front : made);
  EXPECT_EQ(below2.depth, follows ? z.depth + c.behind : made);
  EXPECT_EQ(above.depth, follows ? z.depth + c.behind : made);
}

INSTANTIATE_TEST_SUITE_P(PickupRules, PickupDepths,
                         ::testing::Values(DepthCase{"HeartV", -5, 4}, DepthCase{"Heart_1", -1, 2},
                                           DepthCase{"Heart_5", -5, 4}, DepthCase{"Heart_10", -5, 4},
                                           DepthCase{"Heart_X", -1, 2}, DepthCase{"HeartLevel", -5, 4},
                                           DepthCase{"StaminaKnull", -1, 1}, DepthCase{"StaminaKnull_Big", -1, 1},
                                           DepthCase{"StaminaDrink", -1, 1}, DepthCase{"Pills", -1, 2},
                                           DepthCase{"Key", 0, 0}, DepthCase{"PU_Zippo", 0, 0},
                                           DepthCase{"Sword1", 0, 0}, DepthCase{"Medicine", 0, 0},
                                           DepthCase{"ReturnBell", 0, 0}));

TEST_F(PickupRules, WithoutZudozAPickupKeepsItsDepth) {
  open();
  rt::Instance& heart = away("Heart_5");
  heart.depth = 7;
  // The heart has to be made first, because away() measures from Zudoz. With him gone there is no
  // depth to follow, and the 7 must stay as set.
  zudoz().destroy();
  step();
  EXPECT_EQ(heart.depth, 7);
}

TEST_F(PickupRules, TheLightRayFlickersAddedOntoTheRoomAndStaysWhenTheItemIsTaken) {
  open(freshSlot());
  const rt::Instance& sword = onZudoz("Sword1");
  const Lightray* ray = rt::first<Lightray>();
  ASSERT_NE(ray, nullptr);
  EXPECT_EQ(ray->x, sword.x);
  EXPECT_EQ(ray->y, sword.y - 120);
  EXPECT_EQ(ray->blend, rt::Blend::Additive);
  EXPECT_TRUE(Lightray::typeInfo().collisions().empty()) << "nothing touches it";
  // The only amounts by which the opacity may move in a frame. Standing still is not among them,
  // so a ray held at some limit would fail the test.
  const std::vector<double> steps{0.001, 0.002, -0.01, 0.005, 0.0001, -0.003};
  std::vector<double> seen;
  for (int frame = 0; frame < 60; ++frame) {
    // The ray is read through the same pointer in all sixty frames, which holds only because it
    // outlives the sword taken in the first one.
    const double before = ray->opacity;
    step();
    const double moved = ray->opacity - before;
    // Adding to a double and subtracting again leaves a rounding error, hence the tolerance. At
    // 1e-12 it is far below the smallest gap between two steps, 0.001 - 0.0001 = 0.0009, so a move
    // matches one step at most.
    const auto match = std::find_if(steps.begin(), steps.end(), [&](double s) { return std::abs(s - moved) < 1e-12; });
    ASSERT_NE(match, steps.end()) << "frame " << frame << " moved by " << moved;
    // Stores the step from the table and not the measured move, so that the exact search
    // recognises it the next time.
    if (std::find(seen.begin(), seen.end(), *match) == seen.end()) seen.push_back(*match);
  }
  EXPECT_EQ(countOf("Sword1"), 0) << "taken in the first frame";
  EXPECT_EQ(rt::count<Lightray>(), 1) << "the light stays";
  // At least four of the six steps must turn up. If they are equally likely, sixty draws that show
  // three or fewer are practically impossible, so chance does not make this fail.
  EXPECT_GT(seen.size(), 3u) << "its steps are drawn at random";
}

}  // namespace
