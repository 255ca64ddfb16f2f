// Damage numbers: which value a number latches and how it is written and coloured, the fire value's floor, the
// thirty frames of a number's life, the drops it leaves under the player, its rising and drifting flight. On
// screen, over the desert climb: the black ring around the digits, and the blood of hits on the sand (both
// saved as screenshots in the build folder's shots/).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "player/effects/Blood.h"
#include "player/effects/Damage.h"
#include "rooms/Rooms.h"
#include "runtime/assets/Image.h"
#include "runtime/core/Draw.h"
#include "runtime/video/RecordingVideo.h"
#include "runtime/video/SdlVideo.h"
#include "tests/player/PlayerFixture.h"
#include "tests/player/ScreenFixture.h"

namespace {

using testing_support::PlayerFixture;

constexpr rt::Color kRed = rt::Color::rgb(0xFF0000), kOrange = rt::Color::rgb(0xFF8000);
constexpr rt::Color kGreen = rt::Color::rgb(0x62F546), kYellow = rt::Color::rgb(0xFFDE24);

// Loads a channel far from its next tick, so that it keeps its power and makes no number of its own.
void poison(Zudoz& z, double power) {
  z.poisonPower = power;
  z.poisonHits = 5;
  z.poisonCounter = 1000;
}
// What a number shows is this power less the player's fire addiction. With the addiction of 1 in a
// new slot, a power of 4 is shown as 3.
void burn(Zudoz& z, double power) {
  z.firePower = power;
  z.fireHits = 5;
  z.fireCounter = 1000;
}

struct Shown {
  // The text is compared as drawn, so the format is tested too: whole values have no decimals,
  // others have two, as in 3 and 1.50.
  std::string text;
  rt::Color colour;
  bool operator==(const Shown&) const = default;
};
void PrintTo(const Shown& s, std::ostream* os) {
  *os << '"' << s.text << "\" in #" << std::hex << (s.colour.r << 16 | s.colour.g << 8 | s.colour.b);
}

class DamageNumbers : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    // Sends the drawing to the recorder, which keeps each call so that tests can read back texts,
    // fonts, colours and their order.
    video_ = &video;
  }
  Zudoz& open() { return enter(testing_support::kNewSlot); }

  // As a creator makes one: between two frames, its fields filled right after creation.
  Damage& number(const Zudoz& z) { return *rt::create<Damage>(z.x + 30, z.y - 20); }

  void frame() {
    // Emptied first, so that the recorded calls belong to this one frame. Without it the values of
    // earlier frames would be read as further values of this one.
    video.clear();
    step();
  }
  std::vector<rt::TextDraw> numberTexts() const {
    std::vector<rt::TextDraw> found;
    // Other texts may be drawn in the same frame; the two fonts pick out the digits and their
    // rings.
    for (const rt::TextDraw& t : video.draws<rt::TextDraw>())
      if (t.font == "font_Damamge" || t.font == "font_Damage_Out") found.push_back(t);
    return found;
  }
  // The values of the last frame in the order drawn, each checked to come as its coloured digits and then
  // their black ring 7 px higher, both centred on the number.
  std::vector<Shown> shown(const Damage& d) const {
    const std::vector<rt::TextDraw> texts = numberTexts();
    EXPECT_EQ(texts.size() % 2, 0u);
    const rt::View& view = rt::world().view();
    std::vector<Shown> values;
    // Steps by pairs, and the k + 1 keeps an odd leftover from being read past the end after the
    // check above has failed.
    for (std::size_t k = 0; k + 1 < texts.size(); k += 2) {
      const rt::TextDraw& digits = texts[k];
      const rt::TextDraw& ring = texts[k + 1];
      EXPECT_EQ(digits.font, "font_Damamge");
      EXPECT_EQ(ring.font, "font_Damage_Out");
      EXPECT_EQ(ring.text, digits.text);
      EXPECT_EQ(ring.colorTop, rt::kBlack);
      // Positions on the number are in the room, recorded ones on the screen, so the view's corner
      // is subtracted.
      EXPECT_DOUBLE_EQ(digits.x, d.x - view.x);
      EXPECT_DOUBLE_EQ(digits.y, d.y - view.y);
      EXPECT_DOUBLE_EQ(ring.x, digits.x);
      EXPECT_DOUBLE_EQ(ring.y, digits.y - 7);
      EXPECT_EQ(digits.halign, rt::HAlign::Center);
      EXPECT_EQ(digits.valign, rt::VAlign::Top);
      values.push_back({digits.text, digits.colorTop});
    }
    return values;
  }

  rt::RecordingVideo video;
};

struct LatchCase {
  const char* name;
  std::function<void(Zudoz&, Damage&)> fill;  // the player's state and what the creator sets
  std::vector<Shown> shown;
};
void PrintTo(const LatchCase& c, std::ostream* os) { *os << c.name; }

class DamageLatch : public DamageNumbers, public ::testing::WithParamInterface<LatchCase> {};

TEST_P(DamageLatch, ShowsOneValueInItsColour) {
  Zudoz& z = open();
  Damage& d = number(z);
  // Runs after the number is made and before its first frame, the same gap in which a creator
  // fills the fields.
  GetParam().fill(z, d);
  frame();
  EXPECT_EQ(shown(d), GetParam().shown);
  // The second frame would expose a number that chooses its value again at each draw, or that
  // shows it for one frame.
  frame();
  EXPECT_EQ(shown(d), GetParam().shown) << "a latched value is shown for the rest of the number's life";
}

INSTANTIATE_TEST_SUITE_P(
    Damage, DamageLatch,
    ::testing::Values(LatchCase{"PoisonBeforeFireBeforeTheTouchBeforeTheEnemy",
                                [](Zudoz& z, Damage& d) {
                                  // All four sources hold a value and one is shown. The order is
                                  // poison, fire, the touch, the enemy's loss; the cases below
                                  // take away the leading source one at a time.
                                  poison(z, 2), burn(z, 4);
                                  d.myAim = 5, d.playerDamage = 1, d.enemyDamage = 1;
                                },
                                {{"2", kGreen}}},
                      LatchCase{"FireBeforeTheTouch",
                                [](Zudoz& z, Damage& d) {
                                  // Power 4 less the addiction of 1 gives the 3 in yellow; the
                                  // touch and the enemy's loss are passed over.
                                  burn(z, 4);
                                  d.myAim = 5, d.playerDamage = 1, d.enemyDamage = 1;
                                },
                                {{"3", kYellow}}},
                      LatchCase{"TheTouchBeforeTheEnemy",
                                [](Zudoz&, Damage& d) { d.myAim = 5, d.playerDamage = 1.5, d.enemyDamage = 4; },
                                {{"1.50", kRed}}},
                      LatchCase{
                          "AnEnemysQuarter", [](Zudoz&, Damage& d) { d.enemyDamage = 0.25; }, {{"0.25", kOrange}}},
                      LatchCase{"AnEnemysHalf", [](Zudoz&, Damage& d) { d.enemyDamage = 1.5; }, {{"1.50", kOrange}}},
                      LatchCase{"AWholeLossHasNoPoint", [](Zudoz&, Damage& d) { d.enemyDamage = 3; }, {{"3", kOrange}}},
                      LatchCase{"AnEnemysNumberReadsNoPoisonAndNoTouch",
                                [](Zudoz& z, Damage& d) {
                                  // The aim is left as it is on creation. Poison and the touch
                                  // count when it is 5, so here neither is taken and nothing is
                                  // drawn.
                                  poison(z, 2);
                                  d.playerDamage = 1.5;
                                },
                                {}},
                      LatchCase{"AnEnemysLossOnAPlayersNumber",
                                [](Zudoz&, Damage& d) { d.myAim = 5, d.enemyDamage = 2; },
                                {{"2", kOrange}}},
                      LatchCase{"ATrapOverPoisonIsCoveredByTheSum",
                                [](Zudoz& z, Damage& d) {
                                  // Two values come out at the same place: 1.50 in red for the
                                  // trap, then 1.5 + 2 = 3.50 in green with the poison added. The
                                  // later one is drawn over the earlier.
                                  poison(z, 2);
                                  d.myAim = 5, d.cD = 1.5;
                                },
                                {{"1.50", kRed}, {"3.50", kGreen}}},
                      LatchCase{"ATrapOverFire",
                                [](Zudoz& z, Damage& d) {
                                  // The sum uses the fire as shown, not its raw power: 2 - 1 = 1
                                  // for the fire plus 1 for the trap gives 2.
                                  burn(z, 2);
                                  d.myAim = 5, d.cD = 1;
                                },
                                {{"1", kRed}, {"2", kYellow}}},
                      LatchCase{"ATrapOnAnEnemy", [](Zudoz&, Damage& d) { d.eD = 0.5; }, {{"0.50", kOrange}}},
                      LatchCase{"ATrapsPlayerValueNeedsThePlayersAim", [](Zudoz&, Damage& d) { d.cD = 1; }, {}}),
    [](const auto& p) { return std::string(p.param.name); });

struct FireCase {
  const char* name;
  // The result is the larger of power less addiction and 0.5. A power of 5 with addiction 2 gives
  // 3, 1.2 with addiction 1 would give 0.2 and is lifted to 0.5, and 0.5 with addiction 1 would
  // even be negative.
  double firePower, addiction, shown;
};
void PrintTo(const FireCase& c, std::ostream* os) { *os << c.name; }

class FireValue : public DamageNumbers, public ::testing::WithParamInterface<FireCase> {};

TEST_P(FireValue, IsThePowerBeyondTheAddictionButNeverBelowAHalf) {
  Zudoz& z = open();
  burn(z, GetParam().firePower);
  // Set before the first frame, because the value is computed from the player as he is when that
  // frame runs.
  z.myFireAddiction = GetParam().addiction;
  Damage& d = number(z);
  d.myAim = 5;
  frame();
  EXPECT_DOUBLE_EQ(d.fireDamage, GetParam().shown);
  EXPECT_DOUBLE_EQ(d.fD, GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Damage, FireValue,
                         ::testing::Values(FireCase{"Weak", 1.2, 1, 0.5}, FireCase{"Strong", 3, 1, 2},
                                           FireCase{"JustAHalf", 1.5, 1, 0.5}, FireCase{"Addicted", 5, 2, 3},
                                           FireCase{"BelowTheAddiction", 0.5, 1, 0.5}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(DamageNumbers, FollowThePlayerButKeepWhatTheyLatched) {
  Zudoz& z = open();
  poison(z, 2);
  Damage& d = number(z);
  d.myAim = 5;
  frame();
  // The player's state changes after the number has latched. poisonDamage and fireDamage go on
  // following him, to 5 and to 3 - 1 = 2, while the drawn text has to stay at the first frame's 2.
  poison(z, 5);
  burn(z, 3);
  frame();
  EXPECT_EQ(d.poisonDamage, 5);
  EXPECT_EQ(d.fireDamage, 2);
  EXPECT_EQ(d.pD, 2);
  EXPECT_EQ(d.fD, 0);
  EXPECT_EQ(shown(d), (std::vector<Shown>{{"2", kGreen}}));
}

TEST_F(DamageNumbers, LatchAtALaterDrawWhenTheyFindNothingYet) {
  Zudoz& z = open();
  Damage& d = number(z);
  d.myAim = 5;
  frame();
  // The number found no value to show, so fresh stays 1 and the next draw tries again. It falls to
  // 0 with the first value found, here the poison that arrives between the frames.
  EXPECT_EQ(d.fresh, 1);
  poison(z, 1);
  frame();
  EXPECT_EQ(d.fresh, 0);
  EXPECT_EQ(shown(d), (std::vector<Shown>{{"1", kGreen}}));
}

TEST_F(DamageNumbers, WithNothingToShowDrawNothingAndEndAfterThirtyFrames) {
  Zudoz& z = open();
  const rt::Handle h = number(z).handle();
  rt::get<Damage>(h)->myAim = 5;  // an ice or bolt tick's number on a player who neither burns nor is poisoned
  // Twenty-nine frames with the number alive, then the thirtieth removes it below. The life counts
  // from creation and not from the first value shown, since this number shows none.
  for (int k = 1; k < 30; ++k) {
    frame();
    ASSERT_NE(rt::get<Damage>(h), nullptr) << "frame " << k;
    EXPECT_TRUE(numberTexts().empty()) << "frame " << k;
    EXPECT_EQ(rt::get<Damage>(h)->fresh, 1);
  }
  frame();
  EXPECT_EQ(rt::get<Damage>(h), nullptr);
}

struct DropsCase {
  const char* name;
  double myAim;
  int drops;
};
void PrintTo(const DropsCase& c, std::ostream* os) { *os << c.name; }

class DamageDrops : public DamageNumbers, public ::testing::WithParamInterface<DropsCase> {};

TEST_P(DamageDrops, OnlyAPlayersNumberBleedsAndOnlyOnce) {
  Zudoz& z = open();
  // Stands for a touch whose damage is still waiting on the player. An aim of 5 sets it to 0; with
  // 0 or 4 it stays at 2.
  z.damageP = 2;
  Damage& d = number(z);
  d.myAim = GetParam().myAim;
  d.enemyDamage = 1;
  // Moving him after the number is made separates three places: the number, where he stood, and
  // where he stands when the frame ends. The drops must lie at the last.
  z.x += 40;  // where he is at the number's first end of frame
  frame();
  const int drops = GetParam().drops;
  ASSERT_EQ(rt::count<Blood_Floor_Drops>(), drops);
  EXPECT_EQ(z.damageP, drops == 1 ? 0 : 2) << "only a number for the player clears the touch's damage";
  if (drops == 1) {
    const Blood_Floor_Drops* first = rt::first<Blood_Floor_Drops>();
    EXPECT_EQ(first->x, z.x);
    EXPECT_EQ(first->y, z.y);
  }
  // With the frame above this makes thirty, the whole life of the number. The drops last two
  // hundred frames, so a second set made along the way would show in the count.
  steps(29);
  EXPECT_EQ(rt::count<Damage>(), 0);
  EXPECT_EQ(rt::count<Blood_Floor_Drops>(), drops);
}

INSTANTIATE_TEST_SUITE_P(Damage, DamageDrops,
                         ::testing::Values(DropsCase{"ForThePlayer", 5, 1}, DropsCase{"ForAnEnemy", 0, 0},
                                           DropsCase{"ForAnotherAim", 4, 0}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(DamageNumbers, WithoutAPlayerSkipWhatTheyReadOfHim) {
  Zudoz& z = open();
  Damage& d = number(z);
  // Destroyed before the number's first frame. What it would read of him is skipped, but
  // playerDamage is the number's own field and is still shown, and its life still ends at thirty
  // frames.
  z.destroy();
  d.myAim = 5;
  d.playerDamage = 1;
  frame();
  EXPECT_EQ(rt::count<Blood_Floor_Drops>(), 0);
  EXPECT_EQ(shown(d), (std::vector<Shown>{{"1", kRed}}));
  steps(29);
  EXPECT_EQ(rt::count<Damage>(), 0);
}

TEST_F(DamageNumbers, AreDrawnOverThePlayer) {
  Zudoz& z = open();
  number(z).enemyDamage = 1;
  frame();
  // Calls are recorded in the order they are drawn, so of two calls the one with the higher index
  // is painted over the other.
  const std::vector<rt::VideoCall>& calls = video.calls();
  auto firstOf = [&](auto matches) {
    for (std::size_t k = 0; k < calls.size(); ++k)
      if (matches(calls[k])) return k;
    // The size of the list means not found. The two assertions below turn that into a failure,
    // because comparing such an index would say nothing about the order.
    return calls.size();
  };
  const std::size_t player = firstOf([&](const rt::VideoCall& c) {
    const auto* s = std::get_if<rt::SpriteDraw>(&c.draw);
    return s && s->sprite == z.sprite;
  });
  const std::size_t digits = firstOf([](const rt::VideoCall& c) {
    const auto* t = std::get_if<rt::TextDraw>(&c.draw);
    return t && t->font == "font_Damamge";
  });
  ASSERT_LT(player, calls.size());
  ASSERT_LT(digits, calls.size());
  EXPECT_GT(digits, player);
}

struct FlightCase {
  const char* name;
  bool drift;
  double rightGain, upGain;  // how much faster it goes each frame to the right and up
};
void PrintTo(const FlightCase& c, std::ostream* os) { *os << c.name; }

class DamageFlight : public DamageNumbers, public ::testing::WithParamInterface<FlightCase> {};

TEST_P(DamageFlight, RisesOrBendsAwayToTheRight) {
  Zudoz& z = open();
  Damage& d = number(z);
  // Chosen before the first frame, so that the whole recorded path belongs to one kind of flight.
  if (GetParam().drift) d.drift();
  const double x0 = d.x, y0 = d.y;
  std::vector<double> xs{x0}, ys{y0};
  for (int k = 0; k < 6; ++k) {
    step();
    xs.push_back(d.x);
    ys.push_back(d.y);
  }
  EXPECT_LT(d.y, y0);
  if (GetParam().drift)
    EXPECT_GT(d.x, x0);
  else
    EXPECT_EQ(d.x, x0) << "a rising number stays on its vertical";
  // Three positions in a row give two speeds, and their difference is the gain per frame; hence
  // the start at 2. The upward difference is taken as earlier less later, so a number that climbs
  // faster gives a negative value and upGain is negated.
  for (std::size_t k = 2; k < xs.size(); ++k) {
    const double right = (xs[k] - xs[k - 1]) - (xs[k - 1] - xs[k - 2]);
    const double up = (ys[k - 2] - ys[k - 1]) - (ys[k - 1] - ys[k]);
    EXPECT_NEAR(right, GetParam().rightGain, 1e-9) << "frame " << k;
    EXPECT_NEAR(up, -GetParam().upGain, 1e-9) << "frame " << k;
  }
  // Fixes the speed itself, which the differences leave open. A rising number climbs 1.1 px in the
  // first frame and 1.2 in the second; a drifting one keeps climbing 1 px and gains its 0.1 to the
  // right.
  EXPECT_NEAR(ys[1] - ys[2], GetParam().drift ? 1 : 1.2, 1e-9) << "the second frame's climb";
}

INSTANTIATE_TEST_SUITE_P(Damage, DamageFlight,
                         ::testing::Values(FlightCase{"Rising", false, 0, 0.1}, FlightCase{"Drifting", true, 0.1, 0}),
                         [](const auto& p) { return std::string(p.param.name); });

// --- On screen ---

class OnScreen : public testing_support::ScreenFixture {
 protected:
  Zudoz& open() {
    return enter("[STATS]\nused=1\nplayThrough=1\ncurHearts=3\n[LOC]\nmyRoom=3\nmySoulx=860\nmySouly=820\n",
                 kClimbRoom);
  }
  double screenX(double x) const { return x - rt::world().view().x; }
  double screenY(double y) const { return y - rt::world().view().y; }
};

// The outermost pixels of a colour within a search box, each with where along its edge it lies.
struct Extremes {
  // The start values lie beyond what an image can hold: the first matching pixel replaces all four
  // edges. A right edge still at -1 therefore means that no pixel matched.
  int left = 1 << 20, leftY = 0, right = -1, rightY = 0, top = 1 << 20, topX = 0, bottom = -1, bottomX = 0;
  bool empty() const { return right < 0; }
};

// Pixels are 0xAARRGGBB.
int red(std::uint32_t p) { return static_cast<int>(p >> 16 & 0xFF); }
int green(std::uint32_t p) { return static_cast<int>(p >> 8 & 0xFF); }
int blue(std::uint32_t p) { return static_cast<int>(p & 0xFF); }

bool near(std::uint32_t pixel, rt::Color c) {
  // Each channel may be off by up to 23, which lets slightly blended pixels count. The four number
  // colours stay distinct: orange and yellow, the closest in green, differ there by 94.
  return std::abs(red(pixel) - c.r) < 24 && std::abs(green(pixel) - c.g) < 24 && std::abs(blue(pixel) - c.b) < 24;
}
bool dark(std::uint32_t pixel) { return red(pixel) + green(pixel) + blue(pixel) < 100; }

Extremes coloured(const rt::Image& image, rt::Color c, int x1, int y1, int x2, int y2) {
  Extremes e;
  // The box is clipped to the image, with x2 and y2 left out. Rows are scanned from the top and
  // ties keep the first pixel, so leftY is the highest pixel of the left edge and topX the
  // leftmost of the top one.
  for (int y = std::max(y1, 0); y < std::min(y2, image.height); ++y)
    for (int x = std::max(x1, 0); x < std::min(x2, image.width); ++x) {
      if (!near(image.at(x, y), c)) continue;
      if (x < e.left) e.left = x, e.leftY = y;
      if (x > e.right) e.right = x, e.rightY = y;
      if (y < e.top) e.top = y, e.topX = x;
      if (y > e.bottom) e.bottom = y, e.bottomX = x;
    }
  return e;
}
bool anyDark(const rt::Image& image, int x1, int y1, int x2, int y2) {
  // Unlike the search above, this includes its last row and column, so a strip one pixel wide can
  // be given with equal ends. Pixels outside the image count as not dark.
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      if (x >= 0 && y >= 0 && x < image.width && y < image.height && dark(image.at(x, y))) return true;
  return false;
}

TEST_F(OnScreen, NumbersOfEveryColourAreRingedInBlack) {
  Zudoz& z = open();
  struct Placed {
    Damage* number;
    rt::Color colour;
  };
  // Four places 100 px apart, from 150 px left of the player to 150 px right of him.
  auto at = [&](int slot) { return rt::create<Damage>(z.x - 150 + 100 * slot, z.y - 110); };
  Damage* enemy = at(0);
  enemy->enemyDamage = 1.5;
  Damage* touch = at(1);
  touch->myAim = 5, touch->playerDamage = 1;
  touch->drift();
  // The enemy's number and the touch's must latch now, while he neither burns nor is poisoned. Had
  // all four been made together, the touch's number would have taken the poison, which comes
  // first.
  step();
  burn(z, 3);
  Damage* fire = at(2);
  fire->myAim = 5;
  step();
  // Poison comes last because it goes before fire: the fire number already holds 3 - 1 = 2, and
  // the new one takes 0.25 although he still burns.
  poison(z, 0.25);
  Damage* venom = at(3);
  venom->myAim = 5;
  step();
  const rt::Image image = shot("damage-numbers");
  const std::vector<Placed> placed{{enemy, kOrange}, {touch, kRed}, {fire, kYellow}, {venom, kGreen}};
  for (const auto& [d, colour] : placed) {
    const int x = static_cast<int>(screenX(d->x)), y = static_cast<int>(screenY(d->y));
    SCOPED_TRACE(d->x);
    // The box reaches 45 px to each side, less than half the distance between two numbers, so it
    // does not take in a neighbour's digits. It reaches further down than up because the text
    // hangs from its position.
    const Extremes digits = coloured(image, colour, x - 45, y - 12, x + 45, y + 30);
    ASSERT_FALSE(digits.empty()) << "no digits near " << x << ", " << y;
    EXPECT_GE(digits.bottom - digits.top, 10) << "digits large enough to read";
    // Beyond each outermost coloured pixel, the ring.
    EXPECT_TRUE(anyDark(image, digits.left - 3, digits.leftY, digits.left - 1, digits.leftY)) << "ring on the left";
    // Looks up to three pixels outward from the outermost digit pixel, in that pixel's own row or
    // column, where the ring has to lie if it closes around the digits.
    EXPECT_TRUE(anyDark(image, digits.right + 1, digits.rightY, digits.right + 3, digits.rightY)) << "on the right";
    EXPECT_TRUE(anyDark(image, digits.topX, digits.top - 3, digits.topX, digits.top - 1)) << "ring above";
    EXPECT_TRUE(anyDark(image, digits.bottomX, digits.bottom + 1, digits.bottomX, digits.bottom + 3)) << "below";
  }
}

TEST_F(OnScreen, BloodAndPoisonShowOnTheSand) {
  Zudoz& z = open();
  rt::create<BloodFloor>(z.x - 150, z.y + 60);
  rt::create<BloodFloor>(z.x + 170, z.y - 40)->frameIndex = 3;
  const double pictures[] = {2, 8, 24, 40};
  // Overwrites the picture each drop chose at random, so that the amounts of blood can be compared
  // below.
  for (int k = 0; k < 4; ++k) rt::create<Blood_Floor_Drops>(z.x - 180 + 110 * k, z.y + 130)->frameIndex = pictures[k];
  for (int k = 0; k < 3; ++k) {
    rt::create<Blood_small>(z.x - 60 + 12 * k, z.y - 10);
    rt::create<Blood_medium>(z.x + 50 - 10 * k, z.y - 16);
    rt::create<PoisonHit>(z.x + 120 + 8 * k, z.y + 20);
  }
  // Four frames spread the splashes while they can still be seen, at an opacity of 0.8. The drops
  // on the floor have not begun to fade.
  steps(4);
  const rt::Image image = shot("blood");
  // Counts the matching pixels in a square around a place in the room. A reach of 5 covers 11 by
  // 11, or 121 pixels; those outside the screen are left out.
  auto count = [&](auto of, double x, double y, int reach) {
    int n = 0;
    const int cx = static_cast<int>(screenX(x)), cy = static_cast<int>(screenY(y));
    for (int py = cy - reach; py <= cy + reach; ++py)
      for (int px = cx - reach; px <= cx + reach; ++px)
        if (px >= 0 && py >= 0 && px < image.width && py < image.height) n += of(image.at(px, py));
    return n;
  };
  // Compares two channels of a pixel instead of looking for one exact colour, so that
  // half-transparent blood mixed with the ground still counts.
  auto bloody = [](std::uint32_t p) { return red(p) - green(p) > 70; };
  auto venomous = [](std::uint32_t p) { return green(p) - red(p) > 30; };
  rt::each<BloodAc>([&](const BloodAc& b) { EXPECT_GE(count(bloody, b.x, b.y, 5), 6) << "a stain under a splash"; });
  rt::each<BloodFloor>([&](const BloodFloor& b) { EXPECT_GE(count(bloody, b.x, b.y, 12), 60) << "a pool"; });
  std::vector<int> drops;
  // Visited in the order they were made, which pairs each count with the picture at the same
  // index.
  rt::each<Blood_Floor_Drops>([&](const Blood_Floor_Drops& d) { drops.push_back(count(bloody, d.x, d.y, 20)); });
  ASSERT_EQ(drops.size(), 4u);
  EXPECT_GE(drops[0], 3) << "even the first playthrough's drops show";
  // Each later picture must put more blood on the sand than the one before it: 8 more than 2, 24
  // more than 8, 40 more than 24.
  for (std::size_t k = 1; k < drops.size(); ++k) EXPECT_GT(drops[k], drops[k - 1]) << "picture " << pictures[k];
  rt::each<Blood_small>([&](const Blood_small& b) { EXPECT_GE(count(bloody, b.x, b.y, 3), 4) << "a flying drop"; });
  rt::each<PoisonHit>([&](const PoisonHit& p) { EXPECT_GE(count(venomous, p.x, p.y, 3), 4) << "a poison fleck"; });
}

}  // namespace
