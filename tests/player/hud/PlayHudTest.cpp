// The follow camera and the play HUD: where the camera stands, the one pair of touch keys it finds or makes,
// the light or darkness round the player, and the HUD's geometry: the stamina bar, the heart row with its marks
// and overflow, the hand slots, the area name's timing and names, the oath sign and the key; the hand labels
// of the first room.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/bag/Bag.h"
#include "player/hitboxes/Action.h"
#include "player/hitboxes/Sword.h"
#include "player/hud/StartHelp.h"
#include "player/hud/otherCam.h"
#include "runtime/core/Draw.h"
#include "runtime/video/RecordingVideo.h"
#include "shell/Letter.h"
#include "tests/player/PlayerFixture.h"
#include "tests/support/SpriteDraws.h"

namespace {

using testing_support::PlayerFixture;

// Rooms of the names the HUD knows, and one it does not.
constexpr int kClimbRoom = 3, kSoupHallsRoom = 10, kNamelessRoom = 12;

// Base of all the suites below. It records draw calls in place of showing them, adds three rooms
// with empty layouts, and offers two ways to look at the HUD: step() for a whole frame, drawHud()
// for the overlay alone.
class PlayHud : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    video_ = &video;
    // The three rooms differ only in number and name; the layout is empty and rooms::desertClimb
    // is the same in each. A difference in area name or light between them therefore comes from
    // the number or the name.
    rooms_.add(rt::RoomDef{kClimbRoom, "r_Desert_Climb", {}, rooms::desertClimb});
    rooms_.add(rt::RoomDef{kSoupHallsRoom, "r_TestRoom", {}, rooms::desertClimb});
    rooms_.add(rt::RoomDef{kNamelessRoom, "r_TestNowhere", {}, rooms::desertClimb});
  }
  // Enters the room afresh from a new slot. Tests that loop over cases call it once per round and
  // take the returned reference anew, since the player of the last round may be gone.
  Zudoz& open(int room = kFieldRoom) { return enter(testing_support::kNewSlot, room); }
  // Dereferences without a check, so a room with a player must have been entered first. It looks
  // the camera up on each call because a room change replaces it, and a kept reference would
  // dangle.
  otherCam& cam() { return *rt::first<otherCam>(); }

  // What the HUD draws, and only that: its overlay handler run once by itself.
  void drawHud() {
    // Drops what earlier frames or an earlier drawHud() recorded, so the counts in a test hold for
    // this one pass. A test may therefore change a value, call drawHud() again and compare.
    video.clear();
    // No frame runs here, so values a test has just set on Zudoz are drawn exactly as set.
    cam().onDrawOverlay();
  }
  // The namespace is needed: inside the class the plain name would find this one-argument member
  // first and the call would not compile.
  std::vector<rt::SpriteDraw> spritesOf(const char* name) const { return testing_support::spritesOf(video, name); }
  std::vector<rt::TextDraw> texts() const { return video.draws<rt::TextDraw>(); }

  rt::RecordingVideo video;
};

TEST_F(PlayHud, TheCameraSitsFivePixelsAboveHimAndTheViewFollowsIt) {
  Zudoz& z = open();
  z.x = 1000;
  z.y = 700;
  step();
  EXPECT_EQ(cam().x, 1000);
  EXPECT_EQ(cam().y, 695);
  // The view is 800 by 480 with the camera at its centre: 1000 - 400 = 600 across, and 695 - 240 =
  // 455 down, the five pixels of the camera's offset included.
  EXPECT_EQ(world_->view().x, 600);
  EXPECT_EQ(world_->view().y, 455);
}

TEST_F(PlayHud, WithTwoPlayersTheCameraStaysWhereItWas) {
  Zudoz& z = open();
  step();
  const rt::View view = world_->view();
  // The second player stands well away on both axes, so a view that jumped to him would show in
  // either coordinate.
  rt::create<Zudoz>(z.x + 300, z.y + 500);
  EXPECT_EQ(world_->view().x, view.x) << "with a follow camera there, a new Zudoz leaves the view alone";
  EXPECT_EQ(world_->view().y, view.y);
  z.x += 100;
  step();
  // The first player has just moved 100 px, so his x less 100 is where the camera stood before.
  // Following either player would break the equality.
  EXPECT_EQ(cam().x, z.x - 100);
  EXPECT_EQ(rt::count<otherCam>(), 1) << "the second Zudoz found a follow camera and made none";
}

// Room changes, deaths and level-ups make a new follow camera each time; the touch keys stay one pair.
TEST_F(PlayHud, OnePairOfTouchKeysForTheWholeGame) {
  open();
  const double attack = cam().vkAttack, item = cam().vkItem;
  // The start is the field room, so the round covers a change to another room, the way back, and a
  // re-entry of the same room. Each one makes a new camera that must take over the existing pair.
  for (int room : {kClimbRoom, kFieldRoom, kFieldRoom}) {
    world_->gotoRoom(room);
    step();
    EXPECT_EQ(cam().vkAttack, attack);
    EXPECT_EQ(cam().vkItem, item);
  }
  const std::vector<rt::KeyArea>& areas = world_->input().keyAreas();
  // A camera that made its own pair would leave four or more areas here, even if its two ids
  // happened to look right.
  ASSERT_EQ(areas.size(), 2u);
  EXPECT_EQ(areas[0].key, rt::Key::Space);
  // The areas lie round the hand slots: 700 to 790 has its middle at 745, 585 to 675 at 630, and
  // 355 to 465 at 410, which are the slot positions the HUD draws at.
  EXPECT_EQ(areas[0].left, 700);
  EXPECT_EQ(areas[0].top, 355);
  EXPECT_EQ(areas[0].right, 790);
  EXPECT_EQ(areas[0].bottom, 465);
  EXPECT_EQ(areas[1].key, rt::Key::Ctrl);
  EXPECT_EQ(areas[1].left, 585);
  EXPECT_EQ(areas[1].right, 675);
}

// A touch on a hand's slot uses that hand: here both are empty, so each makes one paw probe.
TEST_F(PlayHud, TouchingAHandSlotUsesThatHand) {
  Zudoz& z = open();
  step();
  // Slot centres: 630 lies in the Ctrl area, 745 in the Space area.
  for (double slotX : {630.0, 745.0}) {
    SCOPED_TRACE(slotX);
    const double stamina = z.curStamina;
    step({{rt::InputEvent::Kind::PointerDown, rt::Key::Any, slotX, 410}});
    // The two bounds together allow a drop between 20 and 30, so a touch that does nothing fails,
    // and so does one that pays for two probes.
    EXPECT_LT(z.curStamina, stamina - 20) << "one paw's cost";
    EXPECT_GT(z.curStamina, stamina - 30);
    // Lifting the pointer at the same spot ends the first touch before the second slot is tried,
    // and the refill below gives both hands the same starting stamina.
    step({{rt::InputEvent::Kind::PointerUp, rt::Key::Any, slotX, 410}});
    z.curStamina = 100;
  }
}

// One stamina bar: the player's values and the edges expected from them.
struct StaminaCase {
  const char* name;
  double maxStamina, curStamina;
  bool striking;
  // The dark bar ends at maxStamina * 1.2 + 12, so 100 gives 132. It is not cut: 700 gives 852,
  // beyond the right edge of the 800 px view.
  double backRight;
  // The fill ends at curStamina * 1.2 + 11, so 50 gives 71, but never past 783.8.
  double fillRight;  // 0: no fill
  bool plus;
  friend void PrintTo(const StaminaCase& c, std::ostream* os) { *os << c.name; }
};

class StaminaBar : public PlayHud, public ::testing::WithParamInterface<StaminaCase> {};

TEST_P(StaminaBar, DarkBarFillAndPlus) {
  const StaminaCase& c = GetParam();
  Zudoz& z = open();
  z.maxStamina = c.maxStamina;
  z.curStamina = c.curStamina;
  // The bar turns from green to yellow while a Sword exists, so making one is all it takes to
  // count as striking.
  if (c.striking) rt::create<Sword>(z.x, z.y);
  drawHud();
  const std::vector<rt::RectDraw> rects = video.draws<rt::RectDraw>();
  // With nothing left, or less than nothing, the fill is left out altogether instead of being
  // drawn with a width of zero or below. The dark bar comes first, so the fill lies on top of it,
  // inset by one pixel on the sides checked here.
  ASSERT_EQ(rects.size(), c.fillRight > 0 ? 2u : 1u);
  EXPECT_EQ(rects[0].x1, 10);
  EXPECT_EQ(rects[0].y1, 22);
  EXPECT_DOUBLE_EQ(rects[0].x2, c.backRight);
  EXPECT_EQ(rects[0].y2, 29);
  EXPECT_EQ(rects[0].color, rt::Color::rgb(0x404040));
  const rt::Color fill = c.striking ? rt::Color::rgb(0xFFFF00) : rt::Color::rgb(0x00FF00);
  if (c.fillRight > 0) {
    EXPECT_EQ(rects[1].x1, 11);
    EXPECT_EQ(rects[1].y1, 23);
    // Compared with a tolerance of a few rounding steps, since a product with 1.2 has no exact
    // double.
    EXPECT_DOUBLE_EQ(rects[1].x2, c.fillRight);
    EXPECT_EQ(rects[1].y2, 28);
    EXPECT_EQ(rects[1].color, fill);
  }
  std::vector<rt::TextDraw> plus;
  for (const rt::TextDraw& t : texts())
    if (t.text == "+") plus.push_back(t);
  // The plus stands for stamina that the cut fill can no longer show, and it takes the colour of
  // the fill, yellow during a strike.
  ASSERT_EQ(plus.size(), c.plus ? 1u : 0u);
  if (c.plus) {
    EXPECT_EQ(plus[0].x, 794);
    EXPECT_EQ(plus[0].y, 16);
    EXPECT_EQ(plus[0].halign, rt::HAlign::Right);
    EXPECT_EQ(plus[0].font, "font3");
    EXPECT_EQ(plus[0].colorTop, fill);
  }
}

// The cut is tried from both sides: 643.5 * 1.2 + 11 = 783.2 still fits, while 644 * 1.2 + 11 =
// 783.8 is exactly the limit and already brings the plus. At 700 the fill would reach 851 and
// stays at 783.8.
INSTANTIATE_TEST_SUITE_P(Stamina, StaminaBar,
                         ::testing::Values(StaminaCase{"Half", 100, 50, false, 132, 71, false},
                                           StaminaCase{"Striking", 100, 50, true, 132, 71, false},
                                           StaminaCase{"Empty", 100, 0, false, 132, 0, false},
                                           StaminaCase{"Overdrawn", 100, -12, false, 132, 0, false},
                                           StaminaCase{"JustShortOfTheCut", 700, 643.5, false, 852, 643.5 * 1.2 + 11,
                                                       false},
                                           StaminaCase{"AtTheCut", 700, 644, false, 852, 783.8, true},
                                           StaminaCase{"Beyond", 700, 700, true, 852, 783.8, true}),
                         [](const auto& p) { return std::string(p.param.name); });

// One heart row. A started heart counts as a whole picture, so 2.5 hearts show 3 and 0.4 shows 1,
// up to 49 pictures; what lies above 49 goes into the overflow text.
struct HeartCase {
  const char* name;
  double hearts;
  int shown;
  const char* overflow;  // nullptr: none
  friend void PrintTo(const HeartCase& c, std::ostream* os) { *os << c.name; }
};

class HeartRow : public PlayHud, public ::testing::WithParamInterface<HeartCase> {};

TEST_P(HeartRow, AHeartEverySixteenPixelsUpToFortyNine) {
  const HeartCase& c = GetParam();
  Zudoz& z = open();
  z.curHearts = c.hearts;
  drawHud();
  const std::vector<rt::SpriteDraw> hearts = spritesOf("spr_Heart_1");
  ASSERT_EQ(hearts.size(), static_cast<size_t>(c.shown));
  for (int k = 0; k < c.shown; ++k) {
    EXPECT_EQ(hearts[k].frame, 0);
    // The 49th heart stands at 16 + 16 * 48 = 784, the last place whose 16 px step still lies
    // inside the 800 px view.
    EXPECT_EQ(hearts[k].x, 16 + 16 * k);
    EXPECT_EQ(hearts[k].y, 16);
  }
  // The search is for a plus followed by a space. The stamina bar's own mark is a bare plus and is
  // not counted.
  std::vector<rt::TextDraw> overflow;
  for (const rt::TextDraw& t : texts())
    if (t.text.rfind("+ ", 0) == 0) overflow.push_back(t);
  ASSERT_EQ(overflow.size(), c.overflow ? 1u : 0u);
  if (c.overflow) {
    EXPECT_EQ(overflow[0].text, c.overflow);
    EXPECT_EQ(overflow[0].x, 790);
    EXPECT_EQ(overflow[0].y, 31);
    EXPECT_EQ(overflow[0].halign, rt::HAlign::Right);
    EXPECT_EQ(overflow[0].font, "font3");
    EXPECT_EQ(overflow[0].colorTop, rt::Color::rgb(0xFF0000));
  }
  // The bag is closed until here, so this opens it. The next drawHud() clears the recording, and
  // the counts after it belong to the open bag alone.
  player::toggleBag();
  drawHud();
  EXPECT_EQ(spritesOf("spr_Heart_1").size(), static_cast<size_t>(c.shown)) << "with the bag open the row stays";
  for (const rt::TextDraw& t : texts()) EXPECT_NE(t.text.rfind("+ ", 0), 0u) << "and the overflow hides";
}

// The overflow is hearts less 49: 60 gives 11 without decimals, 50.5 gives 1.50 with two. Exactly
// 49 fills the row and brings no text.
INSTANTIATE_TEST_SUITE_P(Hearts, HeartRow,
                         ::testing::Values(HeartCase{"None", 0, 0, nullptr}, HeartCase{"APiece", 0.4, 1, nullptr},
                                           HeartCase{"TwoAndAHalf", 2.5, 3, nullptr},
                                           HeartCase{"AFullRow", 49, 49, nullptr}, HeartCase{"Sixty", 60, 49, "+ 11"},
                                           HeartCase{"FiftyAndAHalf", 50.5, 49, "+ 1.50"}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(PlayHud, PoisonAndFireMarkTheRowAgain) {
  Zudoz& z = open();
  z.curHearts = 4;
  z.poisonHits = 2;
  z.fireHits = 3;
  drawHud();
  const std::vector<rt::SpriteDraw> hearts = spritesOf("spr_Heart_1");
  // Three full rows of four, drawn one after the other: the plain hearts at index 0, the poison at
  // 4, the fire at 8. The marks follow the number of hearts, not the 2 poison and 3 fire hits.
  ASSERT_EQ(hearts.size(), 12u);
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(hearts[4 + k].frame, 1);
    EXPECT_EQ(hearts[4 + k].x, 16 + 16 * k);
    EXPECT_DOUBLE_EQ(hearts[4 + k].alpha, 0.323);
    EXPECT_EQ(hearts[4 + k].blend, rt::Blend::Normal);
    EXPECT_EQ(hearts[8 + k].frame, 2);
    EXPECT_DOUBLE_EQ(hearts[8 + k].alpha, 0.3);
    EXPECT_EQ(hearts[8 + k].blend, rt::Blend::Additive);
  }
  const std::vector<rt::SpriteDraw> slots = spritesOf("spr_Itemslot");
  ASSERT_FALSE(slots.empty());
  EXPECT_EQ(slots[0].blend, rt::Blend::Normal) << "the fire's blending ends with its row";
}

// What each hand holds, whether the lighter and the sword are owned, and the icon expected on each
// slot. equipOne belongs to the left slot, equipTwo to the right.
struct HandCase {
  const char* name;
  const char* equipOne;
  double zippo;
  const char* equipTwo;
  double sword;
  const char* leftIcon;  // nullptr: the empty slot
  const char* rightIcon;
  friend void PrintTo(const HandCase& c, std::ostream* os) { *os << c.name; }
};

class HandSlots : public PlayHud, public ::testing::WithParamInterface<HandCase> {};

TEST_P(HandSlots, ShowThePawOrTheOwnedItem) {
  const HandCase& c = GetParam();
  Zudoz& z = open();
  z.equipOne = c.equipOne;
  z.zippo = c.zippo;
  z.equipTwo = c.equipTwo;
  z.sword = c.sword;
  drawHud();
  const std::vector<rt::SpriteDraw> slots = spritesOf("spr_Itemslot");
  ASSERT_EQ(slots.size(), 2u);
  EXPECT_EQ(slots[0].x, 630);
  EXPECT_EQ(slots[1].x, 745);
  EXPECT_EQ(slots[0].y, 410);
  std::vector<rt::SpriteDraw> onSlots;
  // Everything drawn at the slots' height except the slots themselves is taken as an icon, so an
  // unexpected picture there fails the test too.
  for (const rt::SpriteDraw& d : video.draws<rt::SpriteDraw>())
    if (d.y == 410 && d.sprite != rt::sprite("spr_Itemslot")) onSlots.push_back(d);
  std::vector<std::string> shown;
  // Each icon becomes one string, such as "spr_LeftPaw mirrored@right" for the right paw, which is
  // the left picture with a negative xScale. A failure then prints name, side and mirroring at
  // once.
  for (const rt::SpriteDraw& d : onSlots)
    shown.push_back(d.sprite->name + (d.xScale < 0 ? " mirrored" : "") + (d.x == 630 ? "@left" : "@right"));
  std::vector<std::string> expected;
  if (c.leftIcon) expected.push_back(std::string(c.leftIcon) + "@left");
  if (c.rightIcon) expected.push_back(std::string(c.rightIcon) + "@right");
  // The order counts as well: the left icon must be drawn before the right one.
  EXPECT_EQ(shown, expected);
}

// An icon needs both the right hand and ownership. The lighter shows on the left and the sword on
// the right; swapped, both slots stay bare although both items are owned.
INSTANTIATE_TEST_SUITE_P(Hands, HandSlots,
                         ::testing::Values(HandCase{"EmptyPaws", "nothing", 0, "nothing", 0, "spr_LeftPaw",
                                                    "spr_LeftPaw mirrored"},
                                           HandCase{"Armed", "zippo", 1, "sword", 1, "spr_Lighter", "spr_WoodSword_I"},
                                           HandCase{"HeldButNotOwned", "zippo", 0, "sword", 0, nullptr, nullptr},
                                           HandCase{"SwappedHands", "sword", 1, "zippo", 1, nullptr, nullptr},
                                           HandCase{"OtherItems", "bow", 1, "hammer", 1, nullptr, nullptr}),
                         [](const auto& p) { return std::string(p.param.name); });

// Drawn fully for 801 frames after the camera is made, fading over the next 395, gone after 1196.
TEST_F(PlayHud, TheAreaNameShowsFadesAndGoes) {
  open(kClimbRoom);
  // One entry for each frame that draws the name, starting with frame 1, so index n belongs to
  // frame n + 1.
  std::vector<double> alphas;
  // Four frames more than the name lasts, so a name that stayed too long would make the list
  // longer than 1196.
  for (int frame = 1; frame <= 1200; ++frame) {
    video.clear();
    step();
    for (const rt::TextDraw& t : texts())
      if (t.text == "Through the Desert") alphas.push_back(t.alpha);
    if (frame == 1) {
      ASSERT_EQ(alphas.size(), 1u);
      // Taking the last text relies on the area name being drawn after the frame's other texts.
      const rt::TextDraw name = texts().back();
      EXPECT_EQ(name.font, "font_Status");
      EXPECT_EQ(name.x, 792);
      EXPECT_EQ(name.y, 457);
      EXPECT_EQ(name.halign, rt::HAlign::Right);
      EXPECT_EQ(name.colorTop, rt::Color::rgb(0xFFFFFF));
      EXPECT_EQ(name.colorBottom, rt::Color::rgb(0x808080));
    }
  }
  ASSERT_EQ(alphas.size(), 1196u);
  // Frame 801 is the last at full strength and frame 802 the first below it. The final value fits
  // an even fade: 395 steps of 0.0025 bring 1 down to 0.0125.
  EXPECT_EQ(alphas[800], 1);
  EXPECT_LT(alphas[801], 1);
  EXPECT_NEAR(alphas[1195], 0.0125, 1e-9);
}

struct NameCase {
  const char* name;
  int room;
  double language;
  const char* shown;
  friend void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }
};

class AreaNames : public PlayHud, public ::testing::WithParamInterface<NameCase> {};

TEST_P(AreaNames, ByRoomAndLanguage) {
  const NameCase& c = GetParam();
  // The name is read straight after entering, with no frame between, so the language must come
  // with the slot's data. The cast matters: to_string of a double would write 1.000000 instead of
  // 1.
  enter("[STATS]\nlanguage=" + std::to_string(static_cast<int>(c.language)) + "\n", c.room);
  EXPECT_EQ(cam().levelName, c.shown);
}

// A room the HUD does not know still gets a name, and that fallback follows the language as well.
INSTANTIATE_TEST_SUITE_P(Rooms, AreaNames,
                         ::testing::Values(NameCase{"Climb", kClimbRoom, 0, "Through the Desert"},
                                           NameCase{"ClimbGerman", kClimbRoom, 1, "Rückweg durch die Wüste"},
                                           NameCase{"SoupHalls", kSoupHallsRoom, 0, "Primordial Soup Halls"},
                                           NameCase{"Unnamed", kNamelessRoom, 0, "Nameless Place"},
                                           NameCase{"UnnamedGerman", kNamelessRoom, 1, "Namenloser Ort"}),
                         [](const auto& p) { return std::string(p.param.name); });

// The five oath values as set on the player, and the picture expected for them.
struct OathCase {
  const char* name;
  double fire, water, salt, bolt, life;
  int frame;  // -1: no sign
  friend void PrintTo(const OathCase& c, std::ostream* os) { *os << c.name; }
};

class OathSign : public PlayHud, public ::testing::WithParamInterface<OathCase> {};

TEST_P(OathSign, TheFirstOathSetPicksThePicture) {
  const OathCase& c = GetParam();
  Zudoz& z = open();
  z.oathFire = c.fire;
  z.oathWater = c.water;
  z.oathSalt = c.salt;
  z.oathBolt = c.bolt;
  z.oathLife = c.life;
  drawHud();
  const std::vector<rt::SpriteDraw> signs = spritesOf("spr_OathSymbols");
  ASSERT_EQ(signs.size(), c.frame < 0 ? 0u : 1u);
  // Without a sign there is no first entry to look at.
  if (c.frame < 0) return;
  EXPECT_EQ(signs[0].frame, c.frame);
  EXPECT_EQ(signs[0].x, 24);
  EXPECT_EQ(signs[0].y, 51);
  player::toggleBag();
  drawHud();
  EXPECT_TRUE(spritesOf("spr_OathSymbols").empty()) << "the sign hides while the bag is open";
}

// The picture follows the order fire, water, salt, bolt, life as 0 to 4. With water and life both
// set, the earlier one wins and the picture is 1.
INSTANTIATE_TEST_SUITE_P(Oaths, OathSign,
                         ::testing::Values(OathCase{"None", 0, 0, 0, 0, 0, -1}, OathCase{"Fire", 1, 0, 0, 0, 0, 0},
                                           OathCase{"WaterOverLife", 0, 1, 0, 0, 1, 1},
                                           OathCase{"Salt", 0, 0, 1, 0, 0, 2}, OathCase{"Bolt", 0, 0, 0, 1, 0, 3},
                                           OathCase{"Life", 0, 0, 0, 0, 1, 4}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(PlayHud, TheKeyIconShowsWhileHeHoldsAKey) {
  // A new slot starts without a key, which the first drawing confirms before one is given.
  Zudoz& z = open();
  drawHud();
  EXPECT_TRUE(spritesOf("spr_Keys").empty());
  z.keys = 1;
  drawHud();
  const std::vector<rt::SpriteDraw> keys = spritesOf("spr_Keys");
  ASSERT_EQ(keys.size(), 1u);
  EXPECT_EQ(keys[0].frame, 1);
  EXPECT_EQ(keys[0].x, 24);
  EXPECT_EQ(keys[0].y, 90);
}

// The light round him in the room: one glow, and in the soup halls a double glow and, unless the lighter is in
// his left hand, the darkness and a veil over the whole view.
TEST_F(PlayHud, TheLightAndTheDarknessRoundHim) {
  // One room and left hand, the spr_Lighten frames expected in drawing order, and whether the veil
  // lies over the view. Frame 0 is the glow, frame 1 the darkness.
  struct Case {
    const char* name;
    int room;
    const char* equipOne;
    std::vector<int> glows;
    bool veil;
  };
  const Case cases[] = {
      {"a plain room", kFieldRoom, "nothing", {0}, false},
      {"the soup halls in the dark", kSoupHallsRoom, "nothing", {0, 0, 1}, true},
      {"the soup halls with the lighter held", kSoupHallsRoom, "zippo", {0, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Zudoz& z = open(c.room);
    // Holding the lighter is enough to lift the darkness; the test leaves the ownership value as
    // the slot set it.
    z.equipOne = c.equipOne;
    video.clear();
    // A whole frame is run here, not drawHud(), because the light belongs to the drawing of the
    // room and not to the overlay handler.
    step();
    const rt::View& view = world_->view();
    std::vector<int> glows;
    for (const rt::SpriteDraw& d : spritesOf("spr_Lighten")) {
      glows.push_back(d.frame);
      // The light is centred on the camera, not on the player, and the recorded position is
      // relative to the view.
      EXPECT_DOUBLE_EQ(d.x, cam().x - view.x);
      EXPECT_DOUBLE_EQ(d.y, cam().y - view.y);
    }
    EXPECT_EQ(glows, c.glows);
    // The veil is drawn as a part of the sprite, a different kind of call, so it never mixes with
    // the glows counted above.
    const std::vector<rt::SpritePartDraw> veils = video.draws<rt::SpritePartDraw>();
    ASSERT_EQ(veils.size(), c.veil ? 1u : 0u);
    if (!c.veil) continue;
    EXPECT_EQ(veils[0].sprite, rt::sprite("spr_Lighten"));
    EXPECT_EQ(veils[0].frame, 1);
    EXPECT_EQ(veils[0].left, 0);
    EXPECT_EQ(veils[0].top, 0);
    EXPECT_EQ(veils[0].width, 400);
    EXPECT_EQ(veils[0].height, 240);
    EXPECT_EQ(veils[0].x, -40);
    EXPECT_EQ(veils[0].y, -40);
    // The 400 by 240 part grows to 1000 by 2400 px. Starting at -40, it reaches 960 across and
    // 2360 down, well past the 800 by 480 view on each side.
    EXPECT_EQ(veils[0].xScale, 2.5);
    EXPECT_EQ(veils[0].yScale, 10);
    EXPECT_DOUBLE_EQ(veils[0].alpha, 0.3);
  }
}

TEST_F(PlayHud, TheHandLabelsShowInTheFirstRoomOnceTheLetterIsAway) {
  struct Case {
    const char* name;
    int room;
    double language;
    bool letter;
    std::vector<std::string> labels;
  };
  const Case cases[] = {
      {"the first room", kDesertRoom, 0, false, {"Left#Hand", "Right#Hand"}},
      {"the first room in German", kDesertRoom, 1, false, {"Linke#Hand", "Rechte#Hand"}},
      {"under the letter", kDesertRoom, 0, true, {}},
      {"another room", kFieldRoom, 0, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open(c.room);
    master().language = c.language;
    StartHelp* help = rt::create<StartHelp>(0, 0);
    if (c.letter) rt::create<Letter>(0, 0);
    video.clear();
    // Only this handler runs after the clear, so the recording holds the labels and nothing from
    // the HUD. No frame passes either, so the letter is still there when the labels are decided.
    help->onDrawOverlay();
    std::vector<std::string> labels;
    for (const rt::TextDraw& t : texts()) {
      labels.push_back(t.text);
      EXPECT_EQ(t.font, "font_Status");
      EXPECT_EQ(t.halign, rt::HAlign::Center);
      EXPECT_EQ(t.y, 400);
      EXPECT_EQ(t.colorTop, rt::kWhite);
    }
    EXPECT_EQ(labels, c.labels);
    // The positions are checked only where labels are expected; the other cases have no texts to
    // index. Both x values are those of the hand slots.
    if (labels.size() == 2) {
      EXPECT_EQ(texts()[0].x, 630);
      EXPECT_EQ(texts()[1].x, 745);
    }
  }
}

// The labels stand on the hand slots, so they are drawn after the HUD has drawn the slots, or the slots hide them.
TEST_F(PlayHud, TheHandLabelsAreDrawnOverTheHandSlots) {
  open(kDesertRoom);
  rt::create<StartHelp>(0, 0);
  video.clear();
  // A whole frame is needed here: the order between the HUD and the labels is the world's doing,
  // and calling the handlers by hand would hide it.
  step();
  const rt::Sprite* slot = rt::sprite("spr_Itemslot");
  // -1 means not found. The last slot is set against the first label, so a single slot drawn too
  // late is enough to fail.
  std::ptrdiff_t lastSlot = -1, firstLabel = -1;
  const std::vector<rt::VideoCall>& calls = video.calls();
  for (std::ptrdiff_t k = 0; k < std::ssize(calls); ++k) {
    if (const auto* s = std::get_if<rt::SpriteDraw>(&calls[k].draw); s && s->sprite == slot) lastSlot = k;
    if (const auto* t = std::get_if<rt::TextDraw>(&calls[k].draw); t && t->text == "Left#Hand" && firstLabel < 0)
      firstLabel = k;
  }
  // Without this check a frame that drew no slot would leave -1 here, and the comparison at the
  // end would pass for nothing.
  ASSERT_GE(lastSlot, 0);
  ASSERT_GE(firstLabel, 0);
  EXPECT_GT(firstLabel, lastSlot);
}

}  // namespace
