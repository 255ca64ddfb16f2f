// The item and weapon slots: how each item's slot looks in both languages, the first tap ignored, one in-use
// mark per hand, and what a tap does to which hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/player/bag/BagFixture.h"

namespace {

using testing_support::BagFixture;

class BagSlots : public BagFixture {};

// A slot of each item string drawn alone: its tile, its icon as the row says, the label 38 px above it.
struct LookCase {
  const char* name;
  bool left;  // Slot_Item, else Slot_Equipment
  const char* item;
  const char* icon;
  const char* over;
  double xScale, yScale, angle, dx, dy;
  const char* english;
  const char* german;
  friend void PrintTo(const LookCase& c, std::ostream* os) { *os << c.name; }
};

class SlotLooks : public BagSlots, public ::testing::WithParamInterface<LookCase> {};

TEST_P(SlotLooks, TheIconAndTheNameOfItsItem) {
  const LookCase& c = GetParam();
  open();
  constexpr double kX = 300, kY = 200;
  BagSlot* slot = c.left ? static_cast<BagSlot*>(rt::create<Slot_Item>(kX, kY)) : rt::create<Slot_Equipment>(kX, kY);
  slot->myItem = c.item;
  for (const double language : {0.0, 1.0}) {
    SCOPED_TRACE(language);
    master().language = language;
    video.clear();
    slot->onDraw();
    const std::vector<rt::SpriteDraw> draws = video.draws<rt::SpriteDraw>();
    ASSERT_FALSE(draws.empty());
    EXPECT_EQ(draws[0].sprite, rt::sprite("spr_StatsSymbol"));
    EXPECT_EQ(draws[0].frame, 2);
    EXPECT_EQ(draws[0].x, kX);
    EXPECT_EQ(draws[0].y, kY);
    if (!c.icon) {
      EXPECT_EQ(draws.size(), 1u) << "an item of no row shows the slot alone";
      EXPECT_TRUE(texts().empty());
      continue;
    }
    ASSERT_EQ(draws.size(), c.over ? 3u : 2u);
    for (std::size_t k = 1; k < draws.size(); ++k) {
      const rt::SpriteDraw& icon = draws[k];
      EXPECT_EQ(icon.sprite, rt::sprite(k == 1 ? c.icon : c.over));
      EXPECT_EQ(icon.frame, 0);
      EXPECT_EQ(icon.x, kX + c.dx);
      EXPECT_EQ(icon.y, kY + c.dy);
      EXPECT_EQ(icon.xScale, c.xScale);
      EXPECT_EQ(icon.yScale, c.yScale);
      EXPECT_EQ(icon.angle, c.angle);
      EXPECT_EQ(icon.tint, rt::kWhite);
      EXPECT_EQ(icon.alpha, 1);
    }
    ASSERT_EQ(texts().size(), 1u);
    const rt::TextDraw label = texts()[0];
    EXPECT_EQ(label.text, language == 1 ? c.german : c.english);
    EXPECT_EQ(label.x, kX);
    EXPECT_EQ(label.y, kY - 38);
    EXPECT_EQ(label.halign, rt::HAlign::Center);
    EXPECT_EQ(label.font, "font_Status");
    EXPECT_EQ(label.colorTop, rt::kWhite);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Items, SlotLooks,
    ::testing::Values(
        LookCase{"LeftPaw", true, "nothing", "spr_LeftPaw", nullptr, 0.8, 0.8, 0, 0, 0, "Left Paw", "Linke Pfote"},
        LookCase{"Lighter", true, "zippo", "spr_Lighter", nullptr, 1, 1, 0, 0, 0, "Lighter", "Feuerzeug"},
        LookCase{"Boomerang", true, "bomerang", "spr_Bomerang", nullptr, 1, 1, 0, 0, 0, "Boomerang", "Bumerang"},
        LookCase{"Fueltank", true, "fuel", "spr_FuelTank", nullptr, 1, 1, 0, 0, 0, "Fueltank", "Kanister"},
        LookCase{"Saltbomb", true, "cbomb", "spr_CryzstalBomb", nullptr, 1, 1, 0, -4, 9, "Saltbomb", "Erzbombe"},
        LookCase{"Pistol", true, "pistol", "spr_Pistol", nullptr, 1, 1, 0, 0, 0, "Pistol", "Pistole"},
        LookCase{"ASwordOnTheLeft", true, "sword", nullptr, nullptr, 1, 1, 0, 0, 0, "", ""},
        LookCase{"RightPaw", false, "nothing", "spr_LeftPaw", nullptr, -0.8, 0.8, 0, 0, 0, "Right Paw", "Rechte Pfote"},
        LookCase{"Hammer", false, "hammer", "spr_RubberHammer", nullptr, 0.8, 0.8, 0, 0, 0, "Hammer", "Hammer"},
        LookCase{"Sword", false, "sword", "spr_WoodSword_I", nullptr, 1, 1, 0, 0, 0, "Sword", "Schwert"},
        LookCase{"Spear", false, "spear", "spr_SpearW", nullptr, 0.7, 0.7, 45, -6, 6, "Spear", "Speer"},
        LookCase{"Bow", false, "bow", "spr_Bow_PU", "spr_Arrow_PU", 1, 1, 0, 0, 6, "Bow", "Bogen"},
        LookCase{"Staff", false, "staff", "spr_MadStaff", nullptr, 1, 1, 0, 0, 2, "Staff", "Stab"},
        LookCase{"ALighterOnTheRight", false, "zippo", nullptr, nullptr, 1, 1, 0, 0, 0, "", ""}),
    [](const auto& p) { return std::string(p.param.name); });

// The slot made at the end of the frame of its tab takes no tap in the next frame, before its own first
// frame; from the frame after, it does.
TEST_F(BagSlots, ATapInTheSlotsFirstInputPhaseIsIgnored) {
  Zudoz& z = open("zippo=1\n");
  openBag();
  keyDown({rt::Key::K});
  step({{Kind::KeyUp, rt::Key::K}, {Kind::PointerDown, rt::Key::Any, 660, 62}});
  ASSERT_EQ(rt::count<Slot_Item>(), 2);
  step({{Kind::PointerUp, rt::Key::Any, 660, 62}});
  EXPECT_EQ(z.equipOne, "nothing");
  tap(660, 62);
  EXPECT_EQ(z.equipOne, "zippo");
}

// A tap marks the slot at once, and the slot that held the hand clears its mark in its own frame: one mark per
// hand in the picture.
TEST_F(BagSlots, OneInUseMarkPerHand) {
  Zudoz& z = open("zippo=1\n");
  openBag();
  press(rt::Key::K);
  step();
  step({{Kind::PointerDown, rt::Key::Any, 660, 62}});
  video.clear();
  step({{Kind::PointerUp, rt::Key::Any, 660, 62}});
  ASSERT_EQ(z.equipOne, "zippo");
  std::vector<std::string> marked;
  rt::each<Slot_Item>([&marked](const Slot_Item& s) {
    if (s.inUse == 1) marked.push_back(s.myItem);
  });
  EXPECT_EQ(marked, std::vector<std::string>{"zippo"});
  int marks = 0;
  for (const rt::SpriteDraw& d : spritesOf("spr_StatsSymbol"))
    if (d.frame == 3) {
      ++marks;
      EXPECT_EQ(d.x, 660);
      EXPECT_EQ(d.y, 62);
    }
  EXPECT_EQ(marks, 1);
}

// What a tap on a slot does to the two hands.
struct HandCase {
  const char* name;
  const char* slot;  // STATS lines of the slot file
  rt::Key tab;
  double x, y;  // the slot tapped
  const char* left;
  const char* right;
  friend void PrintTo(const HandCase& c, std::ostream* os) { *os << c.name; }
};

class Hands : public BagSlots, public ::testing::WithParamInterface<HandCase> {};

TEST_P(Hands, ATapPutsItsItemIntoItsOwnHandOnly) {
  const HandCase& c = GetParam();
  Zudoz& z = open(c.slot);
  openBag();
  press(c.tab);
  step();
  tap(c.x, c.y);
  EXPECT_EQ(z.equipOne, c.left);
  EXPECT_EQ(z.equipTwo, c.right);
}

INSTANTIATE_TEST_SUITE_P(
    Taps, Hands,
    ::testing::Values(HandCase{"TheLighterIntoTheLeft", "zippo=1\nsword=1\n", rt::Key::K, 660, 62, "zippo", "nothing"},
                      HandCase{"TheSwordIntoTheRight", "zippo=1\nsword=1\n", rt::Key::L, 660, 130, "nothing", "sword"},
                      HandCase{"TheLeftPawEmptiesTheLeft", "zippo=1\nsword=1\nequipOne=zippo\nequipTwo=sword\n",
                               rt::Key::K, 360, 130, "nothing", "sword"},
                      HandCase{"TheRightPawEmptiesTheRight", "zippo=1\nsword=1\nequipOne=zippo\nequipTwo=sword\n",
                               rt::Key::L, 360, 130, "zippo", "nothing"},
                      HandCase{"TheItemInHandStaysAndStaysMarked", "zippo=1\nequipOne=zippo\n", rt::Key::K, 660, 62,
                               "zippo", "nothing"}),
    [](const auto& p) { return std::string(p.param.name); });

// A slot whose item the hand holds from the start never becomes ready, and keeps its mark.
TEST_F(BagSlots, TheSlotOfTheItemInHandWaitsAndKeepsItsMark) {
  open("zippo=1\nequipOne=zippo\n");
  openBag();
  press(rt::Key::K);
  step();
  rt::each<Slot_Item>([](const Slot_Item& s) {
    SCOPED_TRACE(s.myItem);
    EXPECT_EQ(s.active, s.myItem == "zippo" ? 0 : 1);
    EXPECT_EQ(s.inUse, s.myItem == "zippo" ? 1 : 0);
  });
}

}  // namespace
