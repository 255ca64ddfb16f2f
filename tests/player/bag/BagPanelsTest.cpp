// The bag's panels: the three openers, the slots each tab makes for what he owns and where, one panel expanded
// at a time, the closing by exact position, the view lifted while it is open, and what the character sheet and
// the backdrop show in both languages.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "player/checkpoint/ReturnBell_Button.h"
#include "player/hud/otherCam.h"
#include "tests/player/bag/BagFixture.h"

namespace {

using testing_support::BagFixture;
using testing_support::Placed;

class BagPanels : public BagFixture {
 public:
  Stats& stats() { return *rt::first<Stats>(); }
  Items& items() { return *rt::first<Items>(); }
  Inventory& inventory() { return *rt::first<Inventory>(); }
  int panels() { return rt::count<BagPanel>(); }

  void tapBagButton() { tap(765, 270); }
  void pressI() { press(rt::Key::I); }
  void tapZudoz() { tap(zudoz().x, zudoz().y); }
};

// Each opener makes the three panels in their order at the right edge of the view; the same again closes.
TEST_F(BagPanels, TheButtonTheKeyIAndATapOnHimEachOpenAndClose) {
  struct Opener {
    const char* name;
    void (BagPanels::*use)();
  };
  for (const Opener& o : {Opener{"bag button", &BagPanels::tapBagButton}, Opener{"key I", &BagPanels::pressI},
                          Opener{"tap on him", &BagPanels::tapZudoz}}) {
    SCOPED_TRACE(o.name);
    open();
    (this->*o.use)();
    std::vector<Placed> made;
    rt::each<BagPanel>([&made](const BagPanel& p) { made.push_back({std::string(p.type().name()), p.x, p.y}); });
    EXPECT_EQ(made, (std::vector<Placed>{{"Stats", 760, 60}, {"Inventory", 760, 130}, {"Items", 760, 200}}));
    EXPECT_TRUE(player::bagOpen());
    (this->*o.use)();
    EXPECT_EQ(panels(), 0);
    EXPECT_FALSE(player::bagOpen());
  }
}

// Which slots a tab makes for which owned flags, in the order they are made, at their places; the items' tab
// also the bell's button under the paw while he owns the bell.
struct SlotCase {
  const char* name;
  rt::Key tab;
  const char* owned;
  std::vector<Placed> slots;
  bool bell;
  friend void PrintTo(const SlotCase& c, std::ostream* os) { *os << c.name; }
};

class SlotsByOwnership : public BagPanels, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(SlotsByOwnership, TheTabMakesASlotForThePawAndEveryOwnedChoice) {
  const SlotCase& c = GetParam();
  open(c.owned);
  openBag();
  press(c.tab);
  const std::vector<Placed> made = c.tab == rt::Key::K ? slots<Slot_Item>() : slots<Slot_Equipment>();
  EXPECT_EQ(made, c.slots);
  EXPECT_EQ(rt::count<BagSlot>(), static_cast<int>(c.slots.size())) << "the other hand's slots stay away";
  ASSERT_EQ(rt::count<ReturnBell_Button>(), c.bell ? 1 : 0);
  if (c.bell) {
    const ReturnBell_Button& bell = *rt::first<ReturnBell_Button>();
    EXPECT_EQ(bell.x, 360);
    EXPECT_EQ(bell.y, 200);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Tabs, SlotsByOwnership,
    ::testing::Values(SlotCase{"ItemsOwningNothing", rt::Key::K, "", {{"nothing", 360, 130}}, false},
                      SlotCase{"ItemsWithTheBellAlone", rt::Key::K, "bell=1\n", {{"nothing", 360, 130}}, true},
                      SlotCase{"ItemsOwningEverything",
                               rt::Key::K,
                               "zippo=1\nbomerang=1\nfuel=1\ncbomb=1\npistol=1\nbell=1\n",
                               {{"nothing", 360, 130},
                                {"zippo", 660, 62},
                                {"bomerang", 660, 132},
                                {"fuel", 660, 200},
                                {"cbomb", 572, 132},
                                {"pistol", 484, 132}},
                               true},
                      SlotCase{
                          "ItemsTakeNoWeaponFlags", rt::Key::K, "sword=1\nhammer=1\n", {{"nothing", 360, 130}}, false},
                      SlotCase{"WeaponsOwningNothing", rt::Key::L, "bell=1\n", {{"nothing", 360, 130}}, false},
                      SlotCase{"WeaponsWithTheSword",
                               rt::Key::L,
                               "sword=1\nzippo=1\n",
                               {{"nothing", 360, 130}, {"sword", 660, 130}},
                               false},
                      SlotCase{"WeaponsOwningEverything",
                               rt::Key::L,
                               "hammer=1\nsword=1\nbow=1\nstaff=1\nspear=1\n",
                               {{"nothing", 360, 130},
                                {"hammer", 660, 61},
                                {"sword", 660, 130},
                                {"bow", 580, 130},
                                {"staff", 580, 199},
                                {"spear", 660, 199}},
                               false}),
    [](const auto& p) { return std::string(p.param.name); });

// Expanding one panel collapses the other two and takes their slots away in the same frame.
TEST_F(BagPanels, OnePanelIsExpandedAtATime) {
  open("zippo=1\nsword=1\nbell=1\n");
  openBag();
  press(rt::Key::K);
  ASSERT_EQ(items().active, 2);
  ASSERT_EQ(rt::count<ReturnBell_Button>(), 1);
  press(rt::Key::L);
  EXPECT_EQ(items().active, 0);
  EXPECT_EQ(inventory().active, 2);
  EXPECT_EQ(rt::count<Slot_Item>(), 0);
  EXPECT_EQ(rt::count<ReturnBell_Button>(), 0);
  EXPECT_EQ(rt::count<Slot_Equipment>(), 2);
  press(rt::Key::J);
  EXPECT_EQ(stats().active, 1);
  EXPECT_EQ(inventory().active, 0);
  EXPECT_EQ(rt::count<BagSlot>(), 0);
  press(rt::Key::K);
  EXPECT_EQ(stats().active, 0);
  EXPECT_EQ(items().active, 2);
}

// A tap on the expanded tab (or its key) collapses it; its slots and the bell are gone by the frame's end.
TEST_F(BagPanels, TheExpandedTabTappedAgainCollapses) {
  open("zippo=1\nbell=1\n");
  openBag();
  tap(760, 200);
  ASSERT_EQ(items().active, 2);
  ASSERT_EQ(rt::count<Slot_Item>(), 2);
  tap(760, 200);
  EXPECT_EQ(items().active, 0);
  EXPECT_EQ(rt::count<Slot_Item>(), 0);
  EXPECT_EQ(rt::count<ReturnBell_Button>(), 0);
  press(rt::Key::J);
  press(rt::Key::J);
  EXPECT_EQ(stats().active, 0);
}

// Two tabs' keys let go in one frame: the items collapse under the first and expand again under the second
// before their end of frame, which then makes one slot for every choice and one bell, not a second set.
TEST_F(BagPanels, TwoTabKeysInOneFrameLeaveOneSlotForEveryChoice) {
  open("zippo=1\nbell=1\n");
  openBag();
  press(rt::Key::K);
  keyDown({rt::Key::J, rt::Key::K});
  keyUp({rt::Key::J, rt::Key::K});
  EXPECT_EQ(items().active, 2);
  EXPECT_EQ(stats().active, 0);
  EXPECT_EQ(slots<Slot_Item>(), (std::vector<Placed>{{"nothing", 360, 130}, {"zippo", 660, 62}}));
  EXPECT_EQ(rt::count<ReturnBell_Button>(), 1);
}

// The bell's button under the paw rings from the expanded items: a third of his hearts, the way back to his
// checkpoint's room, the bell resting.
TEST_F(BagPanels, TheBellRingsFromTheItems) {
  open("bell=1\n");
  openBag();
  press(rt::Key::K);
  ASSERT_EQ(rt::count<ReturnBell_Button>(), 1);
  tap(360, 200);
  EXPECT_GT(master().bellTimer, 0);
  EXPECT_EQ(world_->roomIndex(), kFireRoom);
  EXPECT_EQ(zudoz().curHearts, 2);
  EXPECT_FALSE(player::bagOpen()) << "the bag ended with the room it was opened in";
}

// Any change of his position closes the bag at the frame's end, the slots and the bell with it.
TEST_F(BagPanels, TheBagClosesWhenHeStandsAnywhereElse) {
  struct Knock {
    const char* name;
    double dx, dy;
    bool closes;
  };
  for (const Knock& k : {Knock{"still", 0, 0, false}, Knock{"a thousandth right", 0.001, 0, true},
                         Knock{"a thousandth up", 0, -0.001, true}, Knock{"a step left", -3, 0, true}}) {
    SCOPED_TRACE(k.name);
    Zudoz& z = open("zippo=1\nbell=1\n");
    openBag();
    press(rt::Key::K);
    z.x += k.dx;
    z.y += k.dy;
    step();
    EXPECT_EQ(panels(), k.closes ? 0 : 3);
    EXPECT_EQ(rt::count<BagSlot>(), k.closes ? 0 : 2);
    EXPECT_EQ(rt::count<ReturnBell_Button>(), k.closes ? 0 : 1);
  }
}

// A tab let go in the frame he moves: the bag closes and leaves no slot behind.
TEST_F(BagPanels, ATabInTheFrameHeMovesLeavesNoSlot) {
  Zudoz& z = open("zippo=1\nbell=1\n");
  openBag();
  keyDown({rt::Key::K});
  z.x += 0.5;
  keyUp({rt::Key::K});
  EXPECT_EQ(panels(), 0);
  EXPECT_EQ(rt::count<BagSlot>(), 0);
  EXPECT_EQ(rt::count<ReturnBell_Button>(), 0);
}

// A tap on him where a tab comes to lie opens the bag; the tab made under the finger does not take that same
// release, so it stays collapsed.
TEST_F(BagPanels, PanelsMadeInAFrameTakeNotTheTapThatOpenedTheBag) {
  for (const double tabY : {60.0, 130.0, 200.0}) {
    SCOPED_TRACE(tabY);
    Zudoz& z = open("zippo=1\n");
    z.x = 760;
    z.y = tabY;
    step();
    tap(760, tabY);
    ASSERT_TRUE(player::bagOpen());
    rt::each<BagPanel>([](const BagPanel& p) { EXPECT_EQ(p.active, 0) << p.type().name(); });
    step();
    EXPECT_EQ(rt::count<BagSlot>(), 0);
  }
}

// The follow camera stands 85 px above him while the bag is open, 5 px when it is closed.
TEST_F(BagPanels, TheViewLiftsWhileTheBagIsOpen) {
  Zudoz& z = enter(testing_support::kNewSlot);
  step();
  const otherCam& cam = *rt::first<otherCam>();
  EXPECT_EQ(cam.y, z.y - 5);
  press(rt::Key::I);
  EXPECT_EQ(cam.y, z.y - 85);
  EXPECT_EQ(world_->view().y, z.y - 85 - 240);
  step();
  EXPECT_EQ(cam.y, z.y - 85) << "lifted once a frame, not further";
  press(rt::Key::I);
  EXPECT_EQ(cam.y, z.y - 5);
  EXPECT_EQ(world_->view().y, z.y - 5 - 240);
}

// The opening lifts the view after the panels' end of frame: still, from that frame's picture on, the tabs
// stand at their places on the screen, where the next frame's taps find them.
TEST_F(BagPanels, TheTabsStandAtTheRightEdgeFromTheFrameTheBagOpens) {
  enter(testing_support::kNewSlot);
  step();
  press(rt::Key::I);
  const rt::View& view = world_->view();
  std::vector<Placed> onScreen;
  rt::each<BagPanel>([&](const BagPanel& p) { onScreen.push_back({p.type().name(), p.x - view.x, p.y - view.y}); });
  EXPECT_EQ(onScreen, (std::vector<Placed>{{"Stats", 760, 60}, {"Inventory", 760, 130}, {"Items", 760, 200}}));
}

// The joystick too stands at the lower left in the picture of the frame the bag opens, knob on its base.
TEST_F(BagPanels, TheJoystickStandsAtTheLowerLeftFromTheFrameTheBagOpens) {
  enter(testing_support::kNewSlot);
  step();
  press(rt::Key::I);
  for (const char* part : {"spr_Steering", "spr_SteeringButton"}) {
    const std::vector<rt::SpriteDraw> drawn = spritesOf(part);  // on the screen
    ASSERT_FALSE(drawn.empty()) << part;
    EXPECT_EQ(drawn.back().x, 80) << part;
    EXPECT_EQ(drawn.back().y, 408) << part;
  }
}

// The nine values, each 10 px below its sign, read from him at the draw: a whole value without a point, any
// other with two decimals.
struct SheetCase {
  const char* name;
  double Zudoz::*field;
  double value;
  int sign;
  double x, y;
  const char* shown;
  friend void PrintTo(const SheetCase& c, std::ostream* os) { *os << c.name; }
};

class CharacterSheet : public BagPanels, public ::testing::WithParamInterface<SheetCase> {};

TEST_P(CharacterSheet, ShowsTheValueUnderItsSign) {
  const SheetCase& c = GetParam();
  Zudoz& z = open();
  openBag();
  press(rt::Key::J);
  z.*c.field = c.value;
  video.clear();
  step();
  const std::vector<rt::SpriteDraw> signs = spritesOf("spr_StatusSymbols");
  ASSERT_EQ(signs.size(), 9u);
  int found = 0;
  for (const rt::SpriteDraw& s : signs)
    if (s.frame == c.sign) {
      ++found;
      EXPECT_EQ(s.x, c.x);
      EXPECT_EQ(s.y, c.y);
    }
  EXPECT_EQ(found, 1);
  EXPECT_EQ(textAt(c.x, c.y + 10), c.shown);
  press(rt::Key::J);
  video.clear();
  step();
  EXPECT_TRUE(spritesOf("spr_StatusSymbols").empty()) << "collapsed, the sheet shows no values";
  EXPECT_EQ(textAt(c.x, c.y + 10), "");
}

INSTANTIATE_TEST_SUITE_P(Values, CharacterSheet,
                         ::testing::Values(SheetCase{"Attack", &Zudoz::maxAttackPower, 1.1, 0, 460, 60, "1.10"},
                                           SheetCase{"Protection", &Zudoz::myProtection, 1, 1, 520, 60, "1"},
                                           SheetCase{"Cleverness", &Zudoz::myCleverness, 0.9, 2, 640, 60, "0.90"},
                                           SheetCase{"StaminaWhole", &Zudoz::maxStamina, 100, 3, 700, 60, "10"},
                                           SheetCase{"StaminaTenthsOfAPoint", &Zudoz::maxStamina, 102.5, 3, 700, 60,
                                                     "10.25"},
                                           SheetCase{"Air", &Zudoz::myAirAddiction, 1.5, 10, 580, 70, "1.50"},
                                           SheetCase{"Water", &Zudoz::myWaterAddiction, 2, 8, 520, 130, "2"},
                                           SheetCase{"Life", &Zudoz::myLifeAddiction, 3, 6, 580, 130, "3"},
                                           SheetCase{"Fire", &Zudoz::myFireAddiction, 0.25, 7, 640, 130, "0.25"},
                                           SheetCase{"Earth", &Zudoz::myEarthAddiction, 4, 9, 580, 190, "4"}),
                         [](const auto& p) { return std::string(p.param.name); });

// The backdrop at the view's corner with the level and its label; the medicine's count and the garden key
// only when the slot held them as the bag opened.
TEST_F(BagPanels, TheBackdropShowsTheLevelAndWhatTheSlotHeldAtTheOpening) {
  struct Held {
    const char* name;
    const char* stats;
    const char* loc;
    const char* count;
    bool key;
  };
  for (const Held& h : {Held{"nothing", "", "", nullptr, false}, Held{"two medicines", "medicine=2\n", "", "x2", false},
                        Held{"the key", "", "Gardenkey=1\n", nullptr, true}}) {
    SCOPED_TRACE(h.name);
    open(h.stats, h.loc);
    openBag();
    video.clear();
    step();
    const std::vector<rt::SpriteDraw> backdrop = spritesOf("spr_Menu");
    ASSERT_EQ(backdrop.size(), 1u);
    EXPECT_EQ(backdrop[0].x, 0);
    EXPECT_EQ(backdrop[0].y, 0);
    EXPECT_EQ(textAt(135, 45), "1") << "his level, as the slot holds it";
    EXPECT_EQ(textAt(59, 45), "LOVELEVEL");
    EXPECT_EQ(textAt(95, 90), h.count ? h.count : "");
    const std::vector<rt::SpriteDraw> medicine = spritesOf("spr_Medicine");
    ASSERT_EQ(medicine.size(), h.count ? 1u : 0u);
    if (h.count) {
      EXPECT_EQ(medicine[0].x, 75);
      EXPECT_EQ(medicine[0].y, 100);
      EXPECT_EQ(medicine[0].xScale, 0.75);
      EXPECT_EQ(medicine[0].angle, 45);
    }
    const std::vector<rt::SpriteDraw> key = spritesOf("spr_GardenDoor_Key");
    ASSERT_EQ(key.size(), h.key ? 1u : 0u);
    if (h.key) {
      EXPECT_EQ(key[0].x, 35);
      EXPECT_EQ(key[0].y, 100);
      EXPECT_EQ(key[0].yScale, 0.5);
      EXPECT_EQ(key[0].angle, 45);
    }
  }
}

// The labels by language: each tab's 30 px above it, the level's beside the level.
TEST_F(BagPanels, TheLabelsSpeakTheLanguage) {
  struct Label {
    double x, y;
    const char* english;
    const char* german;
  };
  const Label labels[] = {{760, 30, "Character", "Gestalt"},
                          {760, 100, "Weapons", "Inventar"},
                          {760, 170, "Items", "Beutel"},
                          {59, 45, "LOVELEVEL", "HERZLEVEL"}};
  open();
  openBag();
  for (const double language : {0.0, 1.0}) {
    master().language = language;
    video.clear();
    step();
    for (const Label& l : labels) EXPECT_EQ(textAt(l.x, l.y), language == 1 ? l.german : l.english);
  }
}

// The backdrop is drawn first, the tabs, the slots and the bell's button over it.
TEST_F(BagPanels, EverythingOfTheBagIsDrawnOverTheBackdrop) {
  open("zippo=1\nbell=1\n");
  openBag();
  press(rt::Key::K);
  video.clear();
  step();
  const rt::Sprite* backdrop = rt::sprite("spr_Menu");
  const std::vector<rt::SpriteDraw> draws = video.draws<rt::SpriteDraw>();
  std::optional<std::size_t> backdropAt;
  std::size_t tiles = 0, bells = 0;
  for (std::size_t k = 0; k < draws.size(); ++k) {
    if (draws[k].sprite == backdrop) backdropAt = k;
    const bool tile = draws[k].sprite == rt::sprite("spr_StatsSymbol");
    const bool bell = draws[k].sprite == rt::sprite("spr_ReturnBell");
    if (!tile && !bell) continue;
    ASSERT_TRUE(backdropAt.has_value()) << "drawn before the backdrop: draw " << k;
    tiles += tile;
    bells += bell;
  }
  EXPECT_EQ(tiles, 3u + 2u + 1u + 1u) << "three tabs, two slots, the paw's in-use mark, the bell's slot";
  EXPECT_EQ(bells, 1u);
}

}  // namespace
