// The map pieces and the map page buttons: every piece's key, flag, colour and page title; a found piece
// turning into a heart; the buttons the expanded character sheet keeps for the found pieces on the hem, how
// they leave with the bag, and how their taps show and switch pages.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "player/bag/MapButton.h"
#include "player/bag/Map_Pickup.h"
#include "player/pickups/Hearts.h"
#include "tests/player/bag/BagFixture.h"
#include "world/hazards/DangerZone.h"

namespace {

using testing_support::BagFixture;
using testing_support::Placed;

class Map : public BagFixture {
 protected:
  // A piece away from Zudoz, as a room that places another than the first sets it.
  Map_Pickup& piece(const char* code, double number, double x = 100, double y = 100) {
    Map_Pickup& p = *rt::create<Map_Pickup>(x, y);
    p.myName = code;
    p.myrealName = number;
    return p;
  }
  bool foundItemPlays() const { return audio_.isPlaying(rt::Sounds::get("snd_FoundItem")); }
  std::vector<Placed> buttons() {
    std::vector<Placed> found;
    rt::each<MapButton>([&found](const MapButton& b) {
      found.push_back({std::to_string(static_cast<int>(b.myrealName)), b.x, b.y});
    });
    return found;
  }
};

// Every piece as a row: its number and code, the flag of his it sets, the ribbon's colour, its page's title.
struct PieceCase {
  const char* name;
  double number;
  const char* code;
  double Zudoz::*flag;
  std::optional<rt::Color> tint;
  const char* title;
  friend void PrintTo(const PieceCase& c, std::ostream* os) { *os << c.name; }
};

class Pieces : public Map, public ::testing::WithParamInterface<PieceCase> {};

// Touched, it sounds, writes its code into LOC, sets his flag, and is gone.
TEST_P(Pieces, TakenItIsRecordedInTheFileAndInHisFlag) {
  const PieceCase& c = GetParam();
  Zudoz& z = open();
  piece(c.code, c.number, z.x, z.y);
  step();
  EXPECT_EQ(rt::count<Map_Pickup>(), 0);
  EXPECT_EQ(z.*c.flag, 1);
  EXPECT_EQ(slotEntries()["LOC/" + std::string(c.code)], "1");
  EXPECT_TRUE(foundItemPlays());
}

// Drawn as the rolled map, then the ribbon in its area's colour for the first eight.
TEST_P(Pieces, ItWearsItsAreasColour) {
  const PieceCase& c = GetParam();
  open();
  Map_Pickup& p = piece(c.code, c.number);
  video.clear();
  p.onDraw();
  const std::vector<rt::SpriteDraw> draws = video.draws<rt::SpriteDraw>();
  ASSERT_EQ(draws.size(), c.tint ? 2u : 1u);
  EXPECT_EQ(draws[0].sprite, rt::sprite("spr_Map_Pickup"));
  if (!c.tint) return;
  EXPECT_EQ(draws[1].sprite, rt::sprite("spr_Map_PU"));
  EXPECT_EQ(draws[1].x, 100);
  EXPECT_EQ(draws[1].y, 100);
  EXPECT_EQ(draws[1].tint, *c.tint);
  EXPECT_EQ(draws[1].alpha, 1);
}

// Its button's page at (200, 240) of the screen with the title over it.
TEST_P(Pieces, ItsPageShowsWithItsTitle) {
  const PieceCase& c = GetParam();
  open();
  MapButton& b = *rt::create<MapButton>(0, 0);
  b.myrealName = c.number;
  b.i = c.number - 1;
  b.active = 1;
  video.clear();
  b.onDrawOverlay();
  const std::vector<rt::SpriteDraw> page = spritesOf("spr_MapBig_Site");
  ASSERT_EQ(page.size(), 1u);
  EXPECT_EQ(page[0].frame, c.number - 1);
  EXPECT_EQ(page[0].x, 200);
  EXPECT_EQ(page[0].y, 240);
  ASSERT_EQ(texts().size(), c.title ? 1u : 0u);
  if (!c.title) return;
  EXPECT_EQ(texts()[0].text, c.title);
  EXPECT_EQ(texts()[0].x, 200);
  EXPECT_EQ(texts()[0].y, 80);
  EXPECT_EQ(texts()[0].font, "font3");
  EXPECT_EQ(texts()[0].halign, rt::HAlign::Center);
}

constexpr rt::Color rgb(std::uint32_t hex) { return rt::Color::rgb(hex); }

INSTANTIATE_TEST_SUITE_P(
    Areas, Pieces,
    ::testing::Values(PieceCase{"DS", 1, "DS", &Zudoz::dS, rgb(0xFFFF00), "Desert and Deepest Spot"},
                      PieceCase{"PSH", 2, "PSH", &Zudoz::psH, rgb(0x008080), "Primordial Soup Halls"},
                      PieceCase{"CC", 3, "CC", &Zudoz::cC, rgb(0x808080), "Cruel Courtyard"},
                      PieceCase{"OR", 4, "OR", &Zudoz::oR, rgb(0xC0C0C0), "Old Runaway"},
                      PieceCase{"RO", 5, "RO", &Zudoz::roO, rgb(0xFF00FF), "Ruins of Older"},
                      PieceCase{"USP", 6, "USP", &Zudoz::uSP, rgb(0x008000), "Understone Path"},
                      PieceCase{"OVG", 7, "OVG", &Zudoz::oVG, rgb(0x0000FF), "Old Gardenways"},
                      PieceCase{"MW", 8, "MW", &Zudoz::mW, rgb(0xFFFFFF), "Mistwoods"},
                      PieceCase{"SC", 9, "SC", &Zudoz::sC, std::nullopt, "Sunken Cells"},
                      PieceCase{"IH", 10, "IH", &Zudoz::iH, std::nullopt, "Ivory Halls"},
                      PieceCase{"MV", 11, "MV", &Zudoz::mV, std::nullopt, nullptr}),
    [](const auto& p) { return std::string(p.param.name); });

// A piece he has found already: no sound, no write, and in its first frame a Heart_1 40 px lower; the marker
// it left at its start stays.
TEST_F(Map, AFoundPieceTurnsIntoAHeart) {
  open("", "PSH=1\n");
  piece("PSH", 2, 100, 100);
  step();
  EXPECT_EQ(rt::count<Map_Pickup>(), 0);
  const Heart_1* heart = rt::first<Heart_1>();
  ASSERT_NE(heart, nullptr);
  EXPECT_EQ(heart->x, 100);
  EXPECT_EQ(heart->y, 140);
  EXPECT_FALSE(foundItemPlays());
  EXPECT_NE(rt::atPoint<DangerZone>(100, 100), nullptr);
}

// Taking piece 10 records it; a second piece 10 in the room is a heart a frame later.
TEST_F(Map, ASecondCopyTurnsIntoAHeartTheFrameAfterTheFirstIsTaken) {
  Zudoz& z = open();
  piece("IH", 10, z.x, z.y);
  piece("IH", 10, 100, 100);
  step();
  EXPECT_EQ(z.iH, 1);
  EXPECT_EQ(rt::count<Map_Pickup>(), 1);
  step();
  EXPECT_EQ(rt::count<Map_Pickup>(), 0);
  ASSERT_NE(rt::first<Heart_1>(), nullptr);
  EXPECT_EQ(rt::first<Heart_1>()->y, 140);
}

// A code the file does not know is taken and records nothing: no key of its own, and no flag.
TEST_F(Map, APieceOfAnUnknownCodeRecordsNothing) {
  Zudoz& z = open();
  piece("XX", 1, z.x, z.y);
  step();
  EXPECT_EQ(rt::count<Map_Pickup>(), 0);
  EXPECT_EQ(z.dS, 0);
  EXPECT_EQ(slotEntries().count("LOC/XX"), 0u);
}

// The expanded sheet keeps a button for every found piece with a place on the hem, in a zigzag 50 px apart;
// found pieces 9 to 11 have no place and get none.
TEST_F(Map, TheExpandedSheetKeepsAButtonForEveryFoundPieceOnTheHem) {
  open("", "DS=1\nCC=1\nMW=1\nSC=1\nMV=1\n");
  openBag();
  EXPECT_TRUE(buttons().empty()) << "collapsed, the sheet makes none";
  press(rt::Key::J);
  const std::vector<Placed> row{{"1", 340, 240}, {"3", 440, 240}, {"8", 690, 250}};
  EXPECT_EQ(buttons(), row);
  steps(3);
  EXPECT_EQ(buttons(), row) << "one for each piece, however long the sheet stays expanded";
  press(rt::Key::J);
  EXPECT_EQ(buttons(), row) << "collapsed, the sheet leaves them while the bag is open";
}

// Closed by its opener, the bag takes the buttons in that frame; closed because he moved, in the next.
TEST_F(Map, TheButtonsLeaveWithTheBag) {
  {
    SCOPED_TRACE("the key I");
    open("", "DS=1\n");
    openBag();
    press(rt::Key::J);
    ASSERT_EQ(rt::count<MapButton>(), 1);
    press(rt::Key::I);
    EXPECT_EQ(rt::count<MapButton>(), 0);
  }
  {
    SCOPED_TRACE("a step");
    Zudoz& z = open("", "DS=1\n");
    openBag();
    press(rt::Key::J);
    z.x += 1;
    step();
    EXPECT_FALSE(player::bagOpen());
    EXPECT_EQ(rt::count<MapButton>(), 1);
    step();
    EXPECT_EQ(rt::count<MapButton>(), 0);
  }
}

// A button for a piece he has not found, or made while the bag is closed, ends in its first frame.
TEST_F(Map, AButtonWithoutItsPieceOrItsBagEndsInItsFirstFrame) {
  open("", "DS=1\n");
  rt::create<MapButton>(0, 0);
  step();
  EXPECT_EQ(rt::count<MapButton>(), 0) << "the bag is closed";
  openBag();
  rt::create<MapButton>(0, 0)->myrealName = 2;
  step();
  EXPECT_EQ(rt::count<MapButton>(), 0) << "piece 2 is not found";
}

// A tap shows the button's page; a tap on another button switches to its page; a second tap hides it.
TEST_F(Map, TapsShowSwitchAndHideThePages) {
  open("", "DS=1\nCC=1\n");
  openBag();
  press(rt::Key::J);
  auto shown = [] {
    std::vector<std::string> found;
    rt::each<MapButton>([&found](const MapButton& b) {
      if (b.active == 1) found.push_back(std::to_string(static_cast<int>(b.myrealName)));
    });
    return found;
  };
  tap(340, 240);
  EXPECT_EQ(shown(), std::vector<std::string>{"1"});
  tap(440, 240);
  EXPECT_EQ(shown(), std::vector<std::string>{"3"});
  tap(440, 240);
  EXPECT_TRUE(shown().empty());
}

// A page index of no row draws nothing.
TEST_F(Map, APageOutsideTheElevenDrawsNothing) {
  open();
  MapButton& b = *rt::create<MapButton>(0, 0);
  b.active = 1;
  for (const double page : {-1.0, 11.0, 2.5}) {
    SCOPED_TRACE(page);
    b.i = page;
    video.clear();
    b.onDrawOverlay();
    EXPECT_TRUE(video.calls().empty());
  }
}

}  // namespace
