// Zudoz built from the slot file: every key of the record into its field, the defaults of a file that lacks
// them, the values derived from the stats, and the view he opens on the re-entry point.
#include <gtest/gtest.h>

#include <cmath>

#include "runtime/core/Draw.h"
#include "tests/player/PlayerFixture.h"

namespace {

using testing_support::PlayerFixture;

// Looks a field up by name through the type's field table, so one table of names can drive the
// checks. A name that is not found records a failure but does not stop the test, hence the second
// look at f before it is used. The NAN handed back equals nothing, itself included, so a
// comparison with it in the caller fails too.
double field(const Zudoz& z, const std::string& name) {
  const rt::FieldInfo* f = z.type().findField(name);
  EXPECT_NE(f, nullptr) << name;
  return f ? f->getReal(z) : NAN;
}

// The entry and the field are both spelled out because they often differ: STATS/myStoredHearts
// lands in storedHearts and OATH/Earth in oathSalt.
struct RecordKey {
  const char* entry;  // section/key, as the file holds it
  const char* field;
  double fallback;  // what a file without the key gives
};

// Every number the slot load reads, with the field it lands in.
const RecordKey kRecord[] = {
    {"STATS/curHearts", "curHearts", 3},
    {"STATS/myStoredHearts", "storedHearts", 0},
    {"STATS/mySoullevel", "mySoullevel", 1},
    {"STATS/myHeartsToLevel", "myHeartsToLevel", 3},
    {"STATS/myDeaths", "myDeaths", 0},
    {"STATS/playThrough", "myPlaythrough", 0},
    {"STATS/playTimer", "playTimer", 0},
    {"STATS/mySoulfireHearts", "mySoulfireHearts", 0},
    {"STATS/used", "used", 0},
    {"STATS/maxAttackPower", "maxAttackPower", 1},
    {"STATS/myProtection", "myProtection", 1},
    {"STATS/armorProtection", "armorAddProtection", 0},
    {"STATS/maxStamina", "maxStamina", 100},
    {"STATS/myCleverness", "myCleverness", 1},
    {"STATS/myFireAdd", "myFireAddiction", 1},
    {"STATS/myWaterAdd", "myWaterAddiction", 1},
    {"STATS/myEarthAdd", "myEarthAddiction", 1},
    {"STATS/myAirAdd", "myAirAddiction", 1},
    {"STATS/myLifeAdd", "myLifeAddiction", 1},
    {"OATH/Fire", "oathFire", 0},
    {"OATH/Water", "oathWater", 0},
    {"OATH/Earth", "oathSalt", 0},
    {"OATH/Air", "oathBolt", 0},
    {"OATH/Life", "oathLife", 0},
    {"LOC/mySoulfireRoom", "mySoulfireRoom", 0},
    {"LOC/mySoulfirex", "mySoulfirex", 0},
    {"LOC/mySoulfirey", "mySoulfirey", 0},
    {"LOC/mySoulx", "mySoulx", 0},
    {"LOC/mySouly", "mySouly", 0},
    {"LOC/myRoom", "myRoom", 0},
    {"LOC/myActivatedGates", "myActivatedGates", 0},
    {"LOC/DS", "dS", 0},
    {"LOC/PSH", "psH", 0},
    {"LOC/CC", "cC", 0},
    {"LOC/OR", "oR", 0},
    {"LOC/RO", "roO", 0},
    {"LOC/USP", "uSP", 0},
    {"LOC/OVG", "oVG", 0},
    {"LOC/MW", "mW", 0},
    {"LOC/SC", "sC", 0},
    {"LOC/IH", "iH", 0},
    {"LOC/MV", "mV", 0},
    {"LOC/CO", "cO", 0},
    {"LOC/Gardenkey", "gardenKey", 0},
    {"STATS/sword", "sword", 0},
    {"STATS/zippo", "zippo", 0},
    {"STATS/bell", "bell", 0},
    {"STATS/bow", "bow", 0},
    {"STATS/bomerang", "bomerang", 0},
    {"STATS/fuel", "fuel", 0},
    {"STATS/hammer", "hammer", 0},
    {"STATS/spear", "spear", 0},
    {"STATS/cbomb", "cbomb", 0},
    {"STATS/pistol", "pistol", 0},
    {"STATS/staff", "staff", 0},
    {"STATS/dogtoy", "dogtoy", 0},
    {"STATS/egg", "egg", 0},
    {"STATS/choco", "choco", 0},
    {"STATS/cigs", "cigs", 0},
};

// The hands hold words, not numbers, so they stand outside the table and are checked by name. A
// row added or removed without changing this count stops the build.
static_assert(std::size(kRecord) + 2 == 61, "the record is 59 numbers and the two hands");

// A file holding every key of the record with a value of its own (101, 102, ...), the room index aside,
// which must name a room of the test game.
std::string fullRecord() {
  // Lines are gathered by section first, because the table comes back to STATS after the LOC rows.
  // This way each section header is written once, with all its keys below it.
  std::map<std::string, std::string> bySection;
  const auto add = [&](const std::string& entry, const std::string& value) {
    const size_t slash = entry.find('/');
    bySection[entry.substr(0, slash)] += entry.substr(slash + 1) + "=" + value + "\n";
  };
  // Values of their own show up a key that lands in a neighbour's field: curHearts gets 101,
  // myStoredHearts 102, and so on. One value shared by all would hide a swap.
  for (size_t n = 0; n < std::size(kRecord); ++n)
    add(kRecord[n].entry, std::string(kRecord[n].entry) == "LOC/myRoom" ? "4" : std::to_string(101 + n));
  // Two different items, neither of them the default "nothing", so that swapped or unread hands
  // are noticed.
  add("STATS/equipOne", "zippo");
  add("STATS/equipTwo", "sword");
  std::string text;
  for (const auto& [section, lines] : bySection) text += "[" + section + "]\n" + lines;
  return text;
}

class ZudozRecord : public PlayerFixture {};

TEST_F(ZudozRecord, EveryKeyOfTheFileReachesItsField) {
  const Zudoz& z = enter(fullRecord());
  for (size_t n = 0; n < std::size(kRecord); ++n) {
    SCOPED_TRACE(kRecord[n].entry);
    // Repeats the numbering of fullRecord(): a change to the values there has to be made here as
    // well.
    const double expected = std::string(kRecord[n].entry) == "LOC/myRoom" ? 4 : 101 + static_cast<double>(n);
    EXPECT_EQ(field(z, kRecord[n].field), expected);
  }
  EXPECT_EQ(z.equipOne, "zippo");
  EXPECT_EQ(z.equipTwo, "sword");
}

// No frame runs before the checks. The sync at a frame's end has defaults of its own, 0 for the
// level and 1 for the soulfire position, and would replace the 1 and the 0s expected here.
TEST_F(ZudozRecord, AFileWithoutKeysGivesTheStartOfAJourney) {
  const Zudoz& z = enter("");
  for (const RecordKey& k : kRecord) {
    SCOPED_TRACE(k.entry);
    EXPECT_EQ(field(z, k.field), k.fallback);
  }
  EXPECT_EQ(z.equipOne, "nothing");
  EXPECT_EQ(z.equipTwo, "nothing");
  EXPECT_EQ(z.curStamina, 100);
  EXPECT_EQ(z.staminaRegen, 0.625);
  EXPECT_EQ(z.curAttackPower, 1);
  // The re-entry point defaults to (0, 0): the view opens centred on it.
  EXPECT_EQ(world_->view().x, -400);
  // Half of the view is 400 by 240 px, so centring on (0, 0) puts its corner at (-400, -240). The
  // follow camera's 5 px do not count yet, as no frame has run.
  EXPECT_EQ(world_->view().y, -240);
}

// The first three values go into the file, the last three are expected from them. Regeneration is
// maxStamina / 160, so 100 gives 0.625 and 160 gives 1.
struct Derived {
  double maxStamina, maxAttackPower, myCleverness;
  double staminaRegen, curAttackPower, bowloaderAdd;
  friend void PrintTo(const Derived& c, std::ostream* os) {
    *os << "stamina " << c.maxStamina << ", attack " << c.maxAttackPower << ", cleverness " << c.myCleverness;
  }
};

class ZudozDerived : public PlayerFixture, public ::testing::WithParamInterface<Derived> {};

TEST_P(ZudozDerived, StaminaAndAttackFollowTheStats) {
  const Derived& d = GetParam();
  // std::to_string writes six decimals, 2.5 as "2.500000", so a new row needs inputs that six
  // decimals hold exactly.
  const Zudoz& z = enter("[STATS]\nmaxStamina=" + std::to_string(d.maxStamina) + "\nmaxAttackPower=" +
                         std::to_string(d.maxAttackPower) + "\nmyCleverness=" + std::to_string(d.myCleverness) + "\n");
  EXPECT_DOUBLE_EQ(z.curStamina, d.maxStamina);
  EXPECT_DOUBLE_EQ(z.staminaRegen, d.staminaRegen);
  EXPECT_DOUBLE_EQ(z.curAttackPower, d.curAttackPower);
  EXPECT_DOUBLE_EQ(z.bowloaderAdd, d.bowloaderAdd);
}

// A maxStamina of 0 is a number like any other: it is kept and gives no regeneration, rather than
// falling back to 100. The bowloaderAdd values do not lie on one line: 0.025 per point from 1 to 4
// would lead to 0.405 at 10, not 0.38.
INSTANTIATE_TEST_SUITE_P(Stats, ZudozDerived,
                         ::testing::Values(Derived{100, 1, 1, 0.625, 1, 0.18}, Derived{160, 2.5, 4, 1, 2.5, 0.255},
                                           Derived{0, 3, 10, 0, 3, 0.38}));

TEST_F(ZudozRecord, StartsWhereHeIsMadeWithEveryTimerAtRest) {
  const Zudoz& z = enter(testing_support::kNewSlot);
  EXPECT_EQ(z.x, 400);
  EXPECT_EQ(z.y, 300);
  EXPECT_EQ(z.saveX, 400);
  EXPECT_EQ(z.saveY, 300);
  EXPECT_EQ(z.hitTimer, 0);
  EXPECT_EQ(z.hitTimerMax, 50);
  EXPECT_EQ(z.dead, 0);
  EXPECT_EQ(z.deadCounter, 100);
  EXPECT_EQ(z.faceDirection, 0);
  EXPECT_EQ(z.fall, 0);
  EXPECT_EQ(z.countStuck, 0);
  EXPECT_EQ(z.sprite, rt::sprite("spr_ZudozMoved"));
  EXPECT_EQ(world_->view().x, 0);
  EXPECT_EQ(world_->view().y, 60);
}

// The follow camera he makes takes his place 5 px above him in every frame, and the view follows it.
TEST_F(ZudozRecord, TheViewFollowsTheFollowCameraOnHim) {
  // Moved by hand, he is followed only once a frame has run, so the step has to come before the
  // checks. From (1000, 700) the view's corner goes to (600, 455).
  Zudoz& z = enter(testing_support::kNewSlot);
  z.x = 1000;
  z.y = 700;
  step();
  EXPECT_DOUBLE_EQ(world_->view().x, z.x - 400);
  EXPECT_DOUBLE_EQ(world_->view().y, z.y - 5 - 240);
}

// Number parsers such as strtod accept "nan" and "inf", so being readable as a number is not
// enough: the value must be finite too. The regeneration is derived after the replacement, 100 /
// 160 = 0.625, and never sees the infinity.
TEST_F(ZudozRecord, ValuesThatAreNoNumbersComeInAsTheDefaults) {
  const Zudoz& z = enter("[STATS]\ncurHearts=nan\nmaxStamina=inf\nmyCleverness=lots\n");
  EXPECT_EQ(z.curHearts, 3);
  EXPECT_EQ(z.maxStamina, 100);
  EXPECT_EQ(z.staminaRegen, 0.625);
  EXPECT_EQ(z.myCleverness, 1);
}

// The slot file is full on purpose, so that a stray read shows: curHearts would come in as 101 and
// mySoulx as 128. The slot is set to 0 before he is made, because the record is loaded at his
// creation, and the entries are copied before that too, so that a write at creation or in the
// three frames would be found.
TEST_F(ZudozRecord, WithoutAChosenSlotNothingIsReadOrWritten) {
  writeSlot(fullRecord());
  store_ = std::make_unique<rt::Store>(folder_);
  world_ = std::make_unique<rt::World>(rooms_, rt::Services{nullptr, &audio_, store_.get()}, 3);
  world_->start(kStartRoom);
  master().activeSavegame = 0;
  const std::map<std::string, std::string> before = slotEntries();
  Zudoz& z = *rt::create<Zudoz>(100, 100);
  EXPECT_EQ(z.curHearts, 3);
  EXPECT_EQ(z.maxStamina, 100);
  EXPECT_EQ(z.equipTwo, "nothing");
  steps(3);
  EXPECT_EQ(z.mySoulx, 0) << "no sync either";
  EXPECT_EQ(slotEntries(), before);
}

}  // namespace
