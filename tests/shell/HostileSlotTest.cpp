// Slot files edited by hand: values the store reads as numbers and texts, but far from what play leaves
// there (huge, negative, zero, fractions, texts of no item), continued into the desert and the desert climb.
// At the fire he banks, takes back, opens the level choices and buys a level; he opens the bag with every tab
// expanded, every slot and map button tapped and the bell rung; in the climb he walks onto every pickup and
// strikes at every Sli. The game must neither stop, hang nor do anything undefined (the sanitizer build
// checks), and the file it leaves must continue once more.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "enemies/base/EnemyParent.h"
#include "player/Zudoz.h"
#include "player/bag/Bag.h"
#include "player/bag/BagPanels.h"
#include "player/bag/BagSlots.h"
#include "player/bag/MapButton.h"
#include "player/checkpoint/HeartBankButton.h"
#include "player/checkpoint/LevelUp.h"
#include "player/checkpoint/ReturnBell_Button.h"
#include "player/checkpoint/Soulfire.h"
#include "player/checkpoint/StatLevelUp.h"
#include "player/hud/CantRest.h"
#include "player/pickups/Equipment.h"
#include "player/pickups/Hearts.h"
#include "player/pickups/Key.h"
#include "player/pickups/Medicine.h"
#include "player/pickups/Pills.h"
#include "player/pickups/ReturnBell.h"
#include "player/pickups/StaminaPickups.h"
#include "runtime/core/NumberText.h"
#include "shell/RoomChange.h"
#include "shell/SlotKeys.h"
#include "tests/shell/GameFixture.h"
#include "world/hazards/DangerZone.h"

namespace {

namespace key = shell::key;
using Kind = rt::InputEvent::Kind;

constexpr int kDesert = 2, kClimb = 3;

// One key set to one value in the file.
struct Entry {
  std::string_view section, name;
  std::string value;
};

// A slot in play in the desert, its letter read, its checkpoint the desert's fire; the entries replace or add
// to these.
std::string slotText(const std::vector<Entry>& entries) {
  std::vector<Entry> all = {
      {key::used.section, key::used.name, "1"},
      {key::curHearts.section, key::curHearts.name, "8"},
      {key::mySoullevel.section, key::mySoullevel.name, "1"},
      {key::zippo.section, key::zippo.name, "1"},
      {key::sword.section, key::sword.name, "1"},
      {key::bell.section, key::bell.name, "1"},
      {key::pieceDS.section, key::pieceDS.name, "1"},
      {key::pieceMW.section, key::pieceMW.name, "1"},
      {key::myRoom.section, key::myRoom.name, std::to_string(kDesert)},
      {key::mySoulx.section, key::mySoulx.name, "860"},
      {key::mySouly.section, key::mySouly.name, "880"},
      {key::mySoulfireRoom.section, key::mySoulfireRoom.name, std::to_string(kDesert)},
      {key::mySoulfirex.section, key::mySoulfirex.name, "860"},
      {key::mySoulfirey.section, key::mySoulfirey.name, "880"},
      {key::letterRead.section, key::letterRead.name, "1"},
  };
  for (const Entry& e : entries) {
    bool replaced = false;
    for (Entry& a : all)
      if (a.section == e.section && a.name == e.name) {
        a.value = e.value;
        replaced = true;
      }
    if (!replaced) all.push_back(e);
  }
  std::string text;
  for (std::string_view section : {key::used.section, key::myRoom.section, key::oathFire.section}) {
    text += "[" + std::string(section) + "]\n";
    for (const Entry& e : all)
      if (e.section == section) text += std::string(e.name) + "=" + e.value + "\n";
  }
  return text;
}

// Keys that play reads together, each group set to one hostile value at a time.
struct Group {
  const char* name;
  std::vector<shell::NumberKey> keys;
};
const Group kGroups[] = {
    {"Hearts", {key::curHearts, key::myStoredHearts, key::mySoulfireHearts}},
    {"Level", {key::mySoullevel, key::myHeartsToLevel}},
    {"Bank", {key::myStoredHearts, key::myHeartsToLevel}},
    {"Stats", {key::maxAttackPower, key::myProtection, key::maxStamina, key::myCleverness, key::armorProtection}},
    {"Elements", {key::myFireAdd, key::myWaterAdd, key::myEarthAdd, key::myAirAdd, key::myLifeAdd}},
    {"Journey", {key::playThrough, key::myDeaths, key::medicine, key::playTimer}},
    {"ReEntry", {key::mySoulx, key::mySouly}},
    {"Checkpoint", {key::mySoulfireRoom, key::mySoulfirex, key::mySoulfirey, key::myRoom}},
    {"Flags", {key::letterRead, key::keeperAlive, key::gardenKey, key::myActivatedGates}},
    {"Owned",
     {key::sword, key::zippo, key::bell, key::bomerang, key::fuel, key::hammer, key::spear, key::bow, key::cbomb,
      key::pistol, key::staff}},
    {"MapPieces",
     {key::pieceDS, key::piecePSH, key::pieceCC, key::pieceOR, key::pieceRO, key::pieceUSP, key::pieceOVG, key::pieceMW,
      key::pieceSC, key::pieceIH, key::pieceMV, key::pieceCO}},
    {"Oaths", {key::oathFire, key::oathWater, key::oathEarth, key::oathAir, key::oathLife}},
    {"Settings", {key::language, key::sound, key::vibration}},
};

// Numbers as a hand may write them, each one the store reads.
struct Value {
  const char* name;
  const char* text;
};
const Value kValues[] = {
    {"Huge", "1e300"},
    {"HugeNegative", "-1e300"},
    {"Largest", "1.7976931348623157e308"},
    {"Negative", "-5"},
    {"Zero", "0"},
    {"Fraction", "0.5"},
    {"Billion", "1e9"},
    {"JustAboveOne", "1.000001"},
};

struct Case {
  std::string name;
  std::vector<Entry> entries;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

std::vector<Case> numberCases() {
  std::vector<Case> cases;
  for (const Group& g : kGroups)
    for (const Value& v : kValues) {
      Case c{std::string(g.name) + "_" + v.name, {}};
      for (const shell::NumberKey& k : g.keys) c.entries.push_back({k.section, k.name, v.text});
      cases.push_back(std::move(c));
    }
  return cases;
}

std::vector<Case> textCases() {
  const auto hands = [](const std::string& one, const std::string& two) {
    return std::vector<Entry>{{key::equipOne.section, key::equipOne.name, one},
                              {key::equipTwo.section, key::equipTwo.name, two}};
  };
  return {
      {"UnknownItems", hands("laser", "trident")},
      {"EmptyItems", hands("", "")},
      {"SwappedHands", hands(std::string(shell::item::sword), std::string(shell::item::zippo))},
      {"BellInHand", hands(std::string(shell::item::bell), std::string(shell::item::bell))},
      {"LongItems", hands(std::string(20000, 'z'), std::string(20000, 's'))},
      {"NumbersAsItems", hands("1e300", "-5")},
      {"ItemsWithSigns", hands("[LOC]", "sword=1")},
  };
}

class HostileSlot : public testing_support::GameFixture {
 protected:
  Zudoz* zudoz() const { return rt::first<Zudoz>(); }

  // Slot 1 chosen in the menu: the game goes to the room it saved (the desert for one it cannot go to).
  void continueSlot() {
    if (!world_) start();
    pressAndRelease(rt::Key::Num1);
    steps(3);
  }

  void standAt(double x, double y) {
    if (Zudoz* z = zudoz()) {
      z->x = x;
      z->y = y;
      z->speed = 0;
    }
  }
  void hold(rt::Key k, int frames) {
    keyDown(k);
    steps(frames);
    keyUp(k);
  }
  void tapOn(const rt::Instance& at) {
    const rt::View& view = world_->view();
    tap(at.x - view.x, at.y - view.y);
  }
  template <class T>
  void tapEach() {
    std::vector<rt::Handle> all;
    rt::each<T>([&all](T& t) { all.push_back(t.handle()); });
    for (rt::Handle h : all)
      if (T* t = rt::get<T>(h)) tapOn(*t);
  }

  // Beside the lit fire: the menu, the bank both ways, the level choices and a level bought.
  void atTheFire() {
    world_->gotoRoom(kDesert);
    step();
    const Soulfire* fire = rt::first<Soulfire>();
    ASSERT_NE(fire, nullptr);
    const double fx = fire->x, fy = fire->y;
    standAt(fx, fy + 19);  // lights it
    step();
    standAt(fx, fy + 60);
    steps(190);  // its labels show
    hold(rt::Key::U, 5);
    hold(rt::Key::O, 5);
    if (const LevelUp* toggle = rt::first<LevelUp>()) {
      tapOn(*toggle);
      step();
      if (const StatLevelUp* choice = rt::first<StatLevelUp>()) tapOn(*choice);
    }
    steps(20);
  }

  // The bag with each tab expanded in turn, everything in it tapped, the bell rung last.
  void throughTheBag() {
    steps(2);
    press(rt::Key::I);
    press(rt::Key::J);
    steps(2);
    tapEach<MapButton>();
    tapEach<MapButton>();
    press(rt::Key::L);
    steps(2);
    tapEach<Slot_Equipment>();
    press(rt::Key::K);
    steps(2);
    tapEach<Slot_Item>();
    tapEach<ReturnBell_Button>();
    steps(20);
  }

  // Onto every pickup and beside every Sli of the climb, striking with both hands, until the room changes.
  void overTheClimb() {
    world_->gotoRoom(kClimb);
    step();
    std::vector<std::pair<double, double>> points;
    const auto add = [&points](const rt::Instance& i) { points.emplace_back(i.x, i.y); };
    rt::each<HeartPickup>(add);
    rt::each<StaminaPickup>(add);
    rt::each<EquipmentPickup>(add);
    rt::each<Key>(add);
    rt::each<Pills>(add);
    rt::each<ReturnBell>(add);
    rt::each<EnemyParent>(add);
    rt::each<Medicine>(add);  // last: it starts the next journey
    for (const auto& [x, y] : points) {
      if (world_->roomIndex() != kClimb) return;
      standAt(x, y + 30);
      hold(rt::Key::Space, 1);
      hold(rt::Key::Ctrl, 3);
      steps(15);
    }
  }

  // Where the checks of every case stand after play.
  void expectSane() {
    EXPECT_TRUE(shell::isPlayRoom(world_->roomIndex())) << world_->roomIndex();
    if (const Zudoz* z = zudoz()) {
      EXPECT_TRUE(std::isfinite(z->x) && std::isfinite(z->y)) << z->x << ", " << z->y;
      EXPECT_FALSE(std::isnan(z->curHearts));
      EXPECT_FALSE(std::isnan(z->storedHearts));
    }
    // Every key of the file but the hands' reads back as the number it was written as.
    for (const auto& [where, value] : entries("savegame1.ini")) {
      if (where.ends_with(key::equipOne.name) || where.ends_with(key::equipTwo.name)) continue;
      char* end = nullptr;
      const double number = std::strtod(value.c_str(), &end);
      EXPECT_TRUE(*end == '\0' && std::isfinite(number)) << where << "=" << value;
    }
  }

  void press(rt::Key k) { pressAndRelease(k); }

  void playAll() {
    continueSlot();
    atTheFire();
    throughTheBag();
    overTheClimb();
    throughTheBag();
    expectSane();
  }
};

class HostileNumbers : public HostileSlot, public ::testing::WithParamInterface<Case> {};
class HostileTexts : public HostileSlot, public ::testing::WithParamInterface<Case> {};

// The file the game leaves continues once more, in a world of its own.
TEST_P(HostileNumbers, PlayNeitherStopsNorHangsAndTheFileContinues) {
  writeFile("savegame1.ini", slotText(GetParam().entries));
  playAll();
  world_.reset();
  store_.reset();
  playAll();
}

TEST_P(HostileTexts, PlayNeitherStopsNorHangsAndTheFileContinues) {
  writeFile("savegame1.ini", slotText(GetParam().entries));
  playAll();
  world_.reset();
  store_.reset();
  playAll();
}

const auto kCaseName = [](const ::testing::TestParamInfo<Case>& p) { return p.param.name; };
INSTANTIATE_TEST_SUITE_P(EachKeyGroupAndValue, HostileNumbers, ::testing::ValuesIn(numberCases()), kCaseName);
INSTANTIATE_TEST_SUITE_P(EachHandText, HostileTexts, ::testing::ValuesIn(textCases()), kCaseName);

// A re-entry point inside the desert's corner wall: he starts on the nearest free floor within the room, not
// outside it where no wall stands, and walks from there.
TEST_F(HostileSlot, AReEntryPointInsideAWallStartsHimOnTheRoomsFreeFloor) {
  writeFile("savegame1.ini", slotText({{key::mySoulx.section, key::mySoulx.name, "16"},
                                       {key::mySouly.section, key::mySouly.name, "16"}}));
  continueSlot();
  ASSERT_EQ(world_->roomIndex(), kDesert);
  Zudoz* z = zudoz();
  ASSERT_NE(z, nullptr);
  EXPECT_TRUE(rt::placeFree(*z, z->x, z->y));
  EXPECT_GE(z->x, 0);
  EXPECT_GE(z->y, 0);
  EXPECT_LT(std::hypot(z->x - 16, z->y - 16), 100);
  const double x = z->x;
  hold(rt::Key::D, 20);
  EXPECT_GT(z->x, x + 50);
}

// ---- Odd states ----

class OddStates : public HostileSlot {
 protected:
  void SetUp() override {
    HostileSlot::SetUp();
    writeFile("savegame1.ini", slotText({{key::myRoom.section, key::myRoom.name, std::to_string(kClimb)},
                                         {key::mySoulx.section, key::mySoulx.name, "860"},
                                         {key::mySouly.section, key::mySouly.name, "820"}}));
    continueSlot();
  }
  // The items' tab expanded, so the bell's button lies in the bag.
  void bellInTheBag() {
    press(rt::Key::I);
    press(rt::Key::K);
    step();
    ASSERT_EQ(rt::count<ReturnBell_Button>(), 1);
  }
};

TEST_F(OddStates, TheBagOpenedAsTheRoomChangesIsGoneAndOpensAgainInTheNewRoom) {
  ASSERT_EQ(world_->roomIndex(), kClimb);
  keyDown(rt::Key::I);
  world_->gotoRoom(kDesert);
  keyUp(rt::Key::I);  // the bag opens in the frame that ends with the room change
  step();
  ASSERT_EQ(world_->roomIndex(), kDesert);
  EXPECT_EQ(rt::count<BagPanel>(), 0);
  EXPECT_EQ(rt::count<BagSlot>(), 0);
  standAt(860, 940);  // off the fire, which pushes away whoever stands on it
  steps(2);
  press(rt::Key::I);
  EXPECT_TRUE(player::bagOpen());
  expectSane();
}

TEST_F(OddStates, ALevelBoughtWithTheChoicesOpenStartsTheRoomWithNoneLeft) {
  world_.reset();
  store_.reset();
  writeFile("savegame1.ini", slotText({{key::myStoredHearts.section, key::myStoredHearts.name, "50"}}));
  continueSlot();
  atTheFire();  // buys a level with the bank's buttons, the toggle and all four choices open
  EXPECT_EQ(world_->roomIndex(), kDesert);
  EXPECT_EQ(rt::count<Zudoz>(), 1);
  EXPECT_EQ(rt::count<StatLevelUp>(), 0);
  const auto file = entries("savegame1.ini");
  EXPECT_EQ(file.at("STATS/mySoullevel"), "2");
  EXPECT_EQ(file.at("STATS/myHeartsToLevel"), "4");
  ASSERT_NE(zudoz(), nullptr);
  EXPECT_EQ(zudoz()->mySoullevel, 2);
  EXPECT_EQ(file.at("STATS/myStoredHearts"), rt::numberText(zudoz()->storedHearts));
  expectSane();
}

TEST_F(OddStates, ThousandsOfDangerMarksStillLetHimPlayAndRefuseTheRest) {
  const Zudoz* z = zudoz();
  ASSERT_NE(z, nullptr);
  for (int k = 0; k < 4000; ++k) rt::create<DangerZone>(z->x + (k % 80) * 8 - 320, z->y + (k / 80) * 8 - 200);
  press(rt::Key::Backspace);
  EXPECT_EQ(rt::count<CantRest>(), 1);
  hold(rt::Key::D, 20);
  press(rt::Key::Escape);
  steps(5);
  EXPECT_EQ(world_->roomIndex(), kClimb) << "no rest with danger near";
  expectSane();
}

TEST_F(OddStates, ASecondZudozBreaksNothing) {
  const Zudoz* z = zudoz();
  ASSERT_NE(z, nullptr);
  rt::create<Zudoz>(z->x + 40, z->y);
  throughTheBag();
  overTheClimb();
  atTheFire();
  expectSane();
}

TEST_F(OddStates, TheBellRungInTheFrameOfDeathWakesHimAtTheFire) {
  bellInTheBag();
  const ReturnBell_Button* bell = rt::first<ReturnBell_Button>();
  const rt::View& view = world_->view();
  const double x = bell->x - view.x, y = bell->y - view.y;
  step({{Kind::PointerDown, rt::Key::Any, x, y}});
  zudoz()->curHearts = 0;
  step({{Kind::PointerUp, rt::Key::Any, x, y}});
  steps(200);
  EXPECT_EQ(world_->roomIndex(), kDesert);
  ASSERT_NE(zudoz(), nullptr);
  EXPECT_EQ(zudoz()->dead, 0);
  EXPECT_EQ(zudoz()->curHearts, 3);
  expectSane();
}

}  // namespace
