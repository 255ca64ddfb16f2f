// The play screen's art where the HUD, the touch controls, the light and the death screen put it: every piece
// fits its place on the 800 x 480 screen and reads there.
#include <gtest/gtest.h>

#include <string>

#include "runtime/assets/Sprite.h"
#include "tests/assets/ArtChecks.h"

namespace {

using art_test::Extent;
using art_test::extent;
using art_test::kFinger;
using art_test::kScreenHeight;
using art_test::kScreenWidth;
using art_test::paint;
using art_test::sprite;

// ---- The death screen ----

TEST(DeathScreen, TheCoverBlacksOutTheWholeView) {
  const rt::Sprite& cover = sprite("spr_DieBlacker");
  // Drawn with its origin 3 px above and left of the view's corner, 11 times its size.
  EXPECT_LE(-3 - cover.xOrigin * 11, 0);
  EXPECT_LE(-3 - cover.yOrigin * 11, 0);
  EXPECT_GE(-3 + (cover.width - cover.xOrigin) * 11, kScreenWidth);
  EXPECT_GE(-3 + (cover.height - cover.yOrigin) * 11, kScreenHeight);
  for (rt::Argb p : paint(cover, 0).pixels) {
    ASSERT_EQ(rt::alphaOf(p), 255);
    ASSERT_LT(art_test::luminance(p), 0.02);
  }
}

TEST(DeathScreen, ThePictureFitsTheViewAndSaysItInEachLanguage) {
  const rt::Sprite& picture = sprite("spr_YouDie");
  ASSERT_EQ(picture.frames, 2);  // English, German
  EXPECT_LE(picture.xOrigin, kScreenWidth / 2);
  EXPECT_LE(picture.width - picture.xOrigin, kScreenWidth / 2);
  EXPECT_LE(picture.yOrigin, kScreenHeight / 2);
  EXPECT_LE(picture.height - picture.yOrigin, kScreenHeight / 2);
  const rt::Image english = paint(picture, 0), german = paint(picture, 1);
  EXPECT_GT(art_test::changed(english, german), 0.04) << "the two languages' words differ";
  // Light writing on the black cover: a contrast of 7 : 1 or more.
  for (const rt::Image* words : {&english, &german}) {
    int legible = 0;
    for (rt::Argb p : words->pixels) legible += rt::alphaOf(p) > 200 && (art_test::luminance(p) + 0.05) / 0.05 >= 7;
    EXPECT_GT(legible, static_cast<int>(words->pixels.size() / 50));
  }
}

// ---- The light round the player ----

class Lighten : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    light_ = new rt::Image(paint(sprite("spr_Lighten"), 0));
    veil_ = new rt::Image(paint(sprite("spr_Lighten"), 1));
  }
  static void TearDownTestSuite() {
    delete light_;
    delete veil_;
  }
  static rt::Image* light_;
  static rt::Image* veil_;
  const rt::Sprite& s = sprite("spr_Lighten");
};
rt::Image* Lighten::light_ = nullptr;
rt::Image* Lighten::veil_ = nullptr;

TEST_F(Lighten, TheVeilCoversTheViewWhereverThePlayerStandsInIt) {
  // At a room's corner the view stops and he may stand at its very corner.
  EXPECT_GE(s.xOrigin, kScreenWidth);
  EXPECT_GE(s.width - s.xOrigin, kScreenWidth);
  EXPECT_GE(s.yOrigin, kScreenHeight);
  EXPECT_GE(s.height - s.yOrigin, kScreenHeight);
  const int cx = static_cast<int>(s.xOrigin), cy = static_cast<int>(s.yOrigin);
  EXPECT_EQ(rt::alphaOf(veil_->at(cx, cy)), 0) << "clear round him";
  EXPECT_GT(rt::alphaOf(veil_->at(cx + kScreenWidth / 2, cy + kScreenHeight / 2)), 200) << "dark at the view's corner";
}

// The halls stretch the veil's top-left 400 x 240 over the whole view: one even tone, so the dimming is even.
TEST_F(Lighten, TheVeilsCornerPieceIsOneEvenDark) {
  const rt::Argb corner = veil_->at(0, 0);
  EXPECT_GT(rt::alphaOf(corner), 200);
  for (int y = 0; y < 240; ++y)
    for (int x = 0; x < 400; ++x) ASSERT_EQ(veil_->at(x, y), corner) << x << ", " << y;
}

TEST_F(Lighten, TheLightIsFaintRoundAndGoneBeforeTheEdge) {
  int strongest = 0;
  for (rt::Argb p : light_->pixels) strongest = std::max(strongest, rt::alphaOf(p));
  EXPECT_GT(strongest, 0);
  EXPECT_LT(strongest, 64) << "a glow, not a cover: it is drawn twice in the halls";
  EXPECT_EQ(rt::alphaOf(light_->at(static_cast<int>(s.xOrigin), static_cast<int>(s.yOrigin))), strongest);
  for (int x = 0; x < s.width; ++x) ASSERT_EQ(rt::alphaOf(light_->at(x, 0)), 0);
}

// ---- The HUD ----

TEST(HeartRow, HeartsStandSideBySideOverTheStaminaBar) {
  const rt::Sprite& heart = sprite("spr_Heart_1");
  ASSERT_GE(heart.frames, 3);  // the heart, its poison mark, its fire mark
  const Extent e = extent(heart, paint(heart, 0));
  EXPECT_GE(e.left, -8);  // drawn 16 px apart: neighbours do not overlap
  EXPECT_LE(e.right, 8);
  // The row is drawn at y 16; the bar's fill starts at y 23.
  EXPECT_LE(16 + e.bottom, 23);
  EXPECT_GE(16 + e.top, 0);
  // The poison mark lies on the heart.
  const Extent poison = extent(heart, paint(heart, 1));
  EXPECT_GE(poison.left, e.left);
  EXPECT_LE(poison.right, e.right);
  EXPECT_LE(poison.bottom, e.bottom);
}

struct HandIcon {
  const char* name;
  double scale;
};

// Every icon the HUD's hand slots show lies inside the slot's pane, with room to spare.
TEST(HandSlots, TheSlotFillsItsTouchKeyAndHoldsTheHandsIcons) {
  const rt::Sprite& slot = sprite("spr_Itemslot");
  const Extent frame = extent(slot, paint(slot, 0));
  // The touch keys are 90 x 110, centred on the slots.
  EXPECT_GE(frame.left, -45);
  EXPECT_LE(frame.right, 45);
  EXPECT_GE(frame.top, -55);
  EXPECT_LE(frame.bottom, 55);
  EXPECT_GE(frame.right - frame.left, 0.8 * 90) << "the slot shows where to press";
  // The slots at y 410 leave the area name written from y 457 clear.
  EXPECT_LE(410 + frame.bottom, 457);
  for (const char* name : {"spr_LeftPaw", "spr_Lighter", "spr_WoodSword_I"}) {
    const rt::Sprite& icon = sprite(name);
    const Extent e = extent(icon, paint(icon, 0));
    EXPECT_GE(e.left, frame.left + 8) << name;
    EXPECT_LE(e.right, frame.right - 8) << name;
    EXPECT_GE(e.top, frame.top + 8) << name;
    EXPECT_LE(e.bottom, frame.bottom - 8) << name;
    EXPECT_GE(e.right - e.left, 24) << name << " is seen at a glance";
  }
}

TEST(HudSigns, TheOathSignAndTheKeyStandBelowTheBarApart) {
  const rt::Sprite& oath = sprite("spr_OathSymbols");
  const rt::Sprite& keys = sprite("spr_Keys");
  ASSERT_EQ(oath.frames, 5);
  ASSERT_GE(keys.frames, 4);  // the Key pickup shows one of four
  Extent lowest{0, 1e9, 0, -1e9};
  for (int f = 0; f < oath.frames; ++f) {
    const Extent e = extent(oath, paint(oath, f));
    EXPECT_GE(51 + e.top, 30) << "oath " << f << " under the stamina bar";
    lowest.bottom = std::max(lowest.bottom, 51 + e.bottom);
  }
  const Extent key = extent(keys, paint(keys, 1));
  EXPECT_GT(90 + key.top, lowest.bottom) << "the key icon under the oath sign";
}

// ---- The touch controls ----

struct Control {
  const char* name;
  double x, y;  // where it stands on the screen
};
constexpr Control kControls[] = {
    {"spr_Steering", 80, 408}, {"spr_SteeringButton", 80, 408}, {"spr_BagButton", 765, 270}};

TEST(TouchControls, EachIsOnScreenAndAFingersSizeToPress) {
  for (const Control& c : kControls) {
    const rt::Sprite& s = sprite(c.name);
    const Extent shown = extent(s, paint(s, 0)), pressed = art_test::box(s);
    EXPECT_GE(c.x + shown.left, 0) << c.name;
    EXPECT_LE(c.x + shown.right, kScreenWidth) << c.name;
    EXPECT_GE(c.y + shown.top, 0) << c.name;
    EXPECT_LE(c.y + shown.bottom, kScreenHeight) << c.name;
    EXPECT_GE(pressed.right - pressed.left, kFinger) << c.name;
    EXPECT_GE(pressed.bottom - pressed.top, kFinger) << c.name;
    // The box takes in everything drawn: what the finger sees is what it presses.
    EXPECT_LE(pressed.left, shown.left) << c.name;
    EXPECT_GE(pressed.right, shown.right) << c.name;
  }
}

// A finger that slides a little faster than the knob follows still holds it.
TEST(TouchControls, TheKnobTakesMoreThanItsDome) {
  const rt::Sprite& knob = sprite("spr_SteeringButton");
  const Extent dome = extent(knob, paint(knob, 0), 200), pressed = art_test::box(knob);
  EXPECT_GE(pressed.right - pressed.left, dome.right - dome.left + 16);
  EXPECT_GE(pressed.bottom - pressed.top, dome.bottom - dome.top + 16);
}

}  // namespace
