// The per-frame save sync: what Zudoz takes back from the slot file and writes into it at the end of every
// frame, that his own writes are the last of the frame, and that the file is written only when it changed.
#include <gtest/gtest.h>

#include "tests/player/PlayerFixture.h"

namespace {

using testing_support::iniEntries;
using testing_support::PlayerFixture;

// Writes one key of slot 1 in its onFrame, as a pickup or a checkpoint does, then goes.
class TestKeyWriter : public rt::Instance {
  RT_OBJECT(TestKeyWriter, rt::Instance)
 public:
  const shell::NumberKey* key = nullptr;
  double value = 0;
  void onFrame() override {
    shell::SlotFile(1).write(*key, value);
    destroy();
  }
};
RT_REGISTER(TestKeyWriter)

class ZudozSaveSync : public PlayerFixture {
 protected:
  void writeDuringNextFrame(const shell::NumberKey& key, double value) {
    TestKeyWriter& w = *rt::create<TestKeyWriter>(0, 0);
    w.key = &key;
    w.value = value;
  }
};

TEST_F(ZudozSaveSync, EveryFrameWritesTheRoomTheHandsAndTheHearts) {
  const std::string slot = "[STATS]\nused=1\nmaxStamina=100\nmyDeaths=2\n[LOC]\nmyRoom=2\nmySoulx=400\nmySouly=300\n";
  Zudoz& z = enter(slot);
  z.equipOne = "zippo";
  z.curHearts = 7.5;
  z.storedHearts = 12;
  step();
  auto expected = iniEntries(slot);
  expected["LOC/myRoom"] = "4";
  expected["STATS/equipOne"] = "zippo";
  expected["STATS/equipTwo"] = "nothing";
  expected["STATS/curHearts"] = "7.5";
  expected["STATS/myStoredHearts"] = "12";
  expected["STATS/myDeaths"] = "2";
  EXPECT_EQ(slotEntries(), expected);
}

TEST_F(ZudozSaveSync, PositionsLevelAndOwnedItemsComeBackFromTheFile) {
  Zudoz& z = enter("[STATS]\nmySoullevel=3\nsword=1\nbell=1\naxe=1\n[LOC]\nmySoulx=400\nmySouly=300\n");
  z.sword = 0;
  z.boots = 1;
  step();
  EXPECT_EQ(z.mySoulx, 400);
  EXPECT_EQ(z.mySouly, 300);
  // The sync's own defaults: 1 for the positions, 0 for the level.
  EXPECT_EQ(z.mySoulfirex, 1);
  EXPECT_EQ(z.mySoulfirey, 1);
  EXPECT_EQ(z.mySoullevel, 3);
  EXPECT_EQ(z.sword, 1);
  EXPECT_EQ(z.bell, 1);
  EXPECT_EQ(z.axe, 1) << "not loaded at creation, but taken back every frame";
  EXPECT_EQ(z.boots, 0);
}

TEST_F(ZudozSaveSync, AMissingLevelReadsAsZeroEveryFrame) {
  Zudoz& z = enter("[LOC]\nmySoulx=400\nmySouly=300\n");
  EXPECT_EQ(z.mySoullevel, 1) << "at creation";
  step();
  EXPECT_EQ(z.mySoullevel, 0);
}

struct Written {
  const shell::NumberKey& key;
  const char* entry;  // the key as the file holds it
  double value;
  const char* field;
  double fieldAfter;  // in the record at the end of the frame
  const char* fileAfter;
  friend void PrintTo(const Written& c, std::ostream* os) { *os << c.entry << " = " << c.value; }
};

class ZudozSameFrame : public ZudozSaveSync, public ::testing::WithParamInterface<Written> {};

TEST_P(ZudozSameFrame, AKeyWrittenDuringTheFrameMeetsTheSyncAtItsEnd) {
  const Written& w = GetParam();
  Zudoz& z = enter(testing_support::kNewSlot);
  step();
  writeDuringNextFrame(w.key, w.value);
  step();
  EXPECT_EQ(z.type().findField(w.field)->getReal(z), w.fieldAfter);
  EXPECT_EQ(slotEntries().at(w.entry), w.fileAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ZudozSameFrame,
    ::testing::Values(Written{shell::key::sword, "STATS/sword", 1, "sword", 1, "1"},
                      Written{shell::key::zippo, "STATS/zippo", 1, "zippo", 1, "1"},
                      Written{shell::key::mySoulfirex, "LOC/mySoulfirex", 777, "mySoulfirex", 777, "777"},
                      Written{shell::key::mySoulx, "LOC/mySoulx", 90, "mySoulx", 90, "90"},
                      Written{shell::key::mySoullevel, "STATS/mySoullevel", 4, "mySoullevel", 4, "4"},
                      // His own six keys: his write is the last of the frame.
                      Written{shell::key::curHearts, "STATS/curHearts", 9, "curHearts", 3, "3"},
                      Written{shell::key::myDeaths, "STATS/myDeaths", 5, "myDeaths", 0, "0"},
                      // Keys outside the sync reach the record only through a new Zudoz.
                      Written{shell::key::maxStamina, "STATS/maxStamina", 150, "maxStamina", 100, "150"},
                      Written{shell::key::myFireAdd, "STATS/myFireAdd", 4, "myFireAddiction", 1, "4"}));

TEST_F(ZudozSaveSync, TheFileIsWrittenOnlyInFramesThatChangeIt) {
  Zudoz& z = enter(testing_support::kNewSlot);
  step();  // the first sync adds the hands
  const std::uint64_t settled = slotInode();
  ASSERT_NE(settled, 0u);
  keyDown({rt::Key::D});
  steps(10);
  keyUp({rt::Key::D});
  steps(5);
  EXPECT_GT(z.x, 500) << "he walked";
  EXPECT_EQ(slotInode(), settled) << "walking changes nothing that is saved";
  z.curHearts = 4;
  step();
  const std::uint64_t afterHeart = slotInode();
  EXPECT_NE(afterHeart, settled);
  step();
  EXPECT_EQ(slotInode(), afterHeart);
}

TEST_F(ZudozSaveSync, AfterAWalkTheFileHoldsExactlyWhatTheSyncWrites) {
  enter(testing_support::kNewSlot);
  keyDown({rt::Key::W, rt::Key::A});
  steps(20);
  keyUp({rt::Key::W, rt::Key::A});
  keyDown({rt::Key::S});
  steps(7);
  keyUp({rt::Key::S});
  auto expected = iniEntries(testing_support::kNewSlot);
  expected["STATS/equipOne"] = "nothing";
  expected["STATS/equipTwo"] = "nothing";
  EXPECT_EQ(slotEntries(), expected);
}

}  // namespace
