// The shop: the stands' tints and price level, the displays' prices (fixed when made, by the dead stand's level,
// the plain price without one) and what they draw: the price, the slot diamond, and the ware only while Zudoz
// could pay for it and keep 3 hearts.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "player/pickups/BuyDisplay.h"
#include "player/pickups/BuyMenu.h"
#include "runtime/core/Draw.h"
#include "runtime/video/RecordingVideo.h"
#include "tests/player/pickups/PickupFixture.h"

namespace {

using testing_support::PickupFixture;

class ShopDisplays : public PickupFixture {
 protected:
  // Places the display 150 px straight below Zudoz. The cast is not checked, so the type has to
  // name a kind of BuyDisplay.
  BuyDisplay& display(const char* type) { return static_cast<BuyDisplay&>(away(type, 0, 150)); }
};

TEST_F(ShopDisplays, TheStandsAreTintedAndAskThePlainPrice) {
  open();
  const BuyMenu& blue = static_cast<BuyMenu&>(away("BuyMenu_Blue"));
  const BuyMenu& dead = static_cast<BuyMenu&>(away("BuyMenu_Dead", -kAway));
  EXPECT_EQ(blue.tint, rt::Color::rgb(0x77BBFF));
  EXPECT_EQ(dead.tint, rt::Color::rgb(0x9A935A));
  for (const BuyMenu* stand : {&blue, &dead}) {
    EXPECT_EQ(stand->myPriceLevel, 1);
    EXPECT_EQ(stand->opacity, 1);
  }
}

// The level counts only where there is a stand; a row without one leaves it at 0, and the displays
// then ask the plain price.
struct PriceCase {
  double playthrough;
  bool stand;    // a BuyMenu_Dead made before the displays
  double level;  // its price level
  double medicine, choco;
};

std::ostream& operator<<(std::ostream& out, const PriceCase& c) {
  out << "playthrough " << c.playthrough;
  return c.stand ? out << " with a stand at price level " << c.level : out << " without a stand";
}

class Prices : public ShopDisplays, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(Prices, AreSetWhenTheDisplayIsMadeByPlaythroughAndTheDeadStandsLevel) {
  const PriceCase& c = GetParam();
  open();
  master().myPlaythrough = c.playthrough;
  // The stand and its level have to be in place before the displays are made, because each display
  // works out its price at that moment and keeps it.
  if (c.stand) static_cast<BuyMenu&>(away("BuyMenu_Dead", -kAway)).myPriceLevel = c.level;
  const BuyDisplay& medicine = display("BuyMedicine");
  const BuyDisplay& choco = display("BuyChoco");
  EXPECT_EQ(medicine.price, c.medicine);
  EXPECT_EQ(choco.price, c.choco);
  // Raising the playthrough and running a frame would show up if the medicine worked out its price
  // again. The chocolate is not checked a second time, as its price does not depend on the
  // playthrough.
  master().myPlaythrough = c.playthrough + 1;  // a medicine taken since
  step();
  EXPECT_EQ(medicine.price, c.medicine) << "the price stays";
}

// The medicine costs 250 * playthrough * level and the chocolate 300 * level. At playthrough 1 and
// level 2 that is 500 and 600; at playthrough 3 without a stand it is 250 * 3 = 750 and 300.
INSTANTIATE_TEST_SUITE_P(ShopDisplays, Prices,
                         ::testing::Values(PriceCase{2, true, 1, 500, 300}, PriceCase{1, true, 1, 250, 300},
                                           PriceCase{1, true, 2, 500, 600}, PriceCase{3, false, 0, 750, 300}));

TEST_F(ShopDisplays, ADisplayMadeBeforeItsStandAsksThePlainPrice) {
  open();
  master().myPlaythrough = 2;
  const BuyDisplay& medicine = display("BuyMedicine");
  static_cast<BuyMenu&>(away("BuyMenu_Dead", -kAway)).myPriceLevel = 3;
  // Had the display taken up the later stand's level, it would ask 250 * 2 * 3 = 1500.
  EXPECT_EQ(medicine.price, 500);
}

TEST_F(ShopDisplays, NoDisplayReadsTheBlueStand) {
  open();
  static_cast<BuyMenu&>(away("BuyMenu_Blue", -kAway)).myPriceLevel = 5;
  // At the blue stand's level the chocolate would cost 300 * 5 = 1500, so 300 shows that its level
  // is not used.
  EXPECT_EQ(display("BuyChoco").price, 300);
}

class ShopDrawing : public ShopDisplays {
 protected:
  void SetUp() override {
    ShopDisplays::SetUp();
    // Puts the recorder in place of the fixture's own video, so later frames leave a list of draw
    // calls to inspect. It is a member, so the pointer stays valid through the whole test.
    video_ = &video_recorder_;
  }
  // The sprites drawn in the last frame by name.
  std::vector<rt::SpriteDraw> drawn(const char* name) const {
    std::vector<rt::SpriteDraw> found;
    // Draws without a sprite are skipped before the name is read.
    for (const rt::SpriteDraw& d : video_recorder_.draws<rt::SpriteDraw>())
      if (d.sprite && d.sprite->name == name) found.push_back(d);
    return found;
  }
  void frame() {
    // Without clearing, the draws of earlier frames would pile up and the counts of exactly one
    // would fail from the second pass on.
    video_recorder_.clear();
    step();
  }
  rt::RecordingVideo video_recorder_;
};

// At playthrough 2 the medicine costs 500: 503 hearts pay for it and keep 3, 502 do not.
TEST_F(ShopDrawing, TheWareShowsOnlyWhileItIsAffordable) {
  Zudoz& z = open();
  master().myPlaythrough = 2;
  // Made before the display, at its starting level of 1, so the price is 250 * 2 * 1 = 500.
  away("BuyMenu_Dead", -kAway);
  BuyDisplay& medicine = display("BuyMedicine");
  // The return to 503 shows that a ware once hidden comes back when he can pay again.
  for (const double hearts : {503.0, 502.0, 503.0}) {
    SCOPED_TRACE(hearts);
    z.curHearts = hearts;
    frame();
    const bool affordable = hearts >= 503;
    EXPECT_EQ(medicine.affordable(), affordable);
    EXPECT_EQ(medicine.opacity, affordable ? 1 : 0);
    const std::vector<rt::SpriteDraw> slots = drawn("spr_StatsSymbol");
    ASSERT_EQ(slots.size(), 1u) << "the diamond, affordable or not";
    EXPECT_EQ(slots[0].frame, 2);
    EXPECT_EQ(slots[0].angle, 45);
    EXPECT_EQ(slots[0].alpha, 1);
    const std::vector<rt::SpriteDraw> wares = drawn("spr_Medicine");
    ASSERT_EQ(wares.size(), 1u);
    EXPECT_EQ(wares[0].angle, 10);
    // The ware is drawn in both cases, only with alpha 0 when he cannot afford it, which is why
    // the count above is always one.
    EXPECT_EQ(wares[0].alpha, affordable ? 1 : 0);
    EXPECT_EQ(wares[0].x, slots[0].x);
    EXPECT_EQ(wares[0].y, slots[0].y);
    const std::vector<rt::TextDraw> texts = video_recorder_.draws<rt::TextDraw>();
    // Searched for by its text, so other text drawn in the same frame does not matter.
    const auto price = std::find_if(texts.begin(), texts.end(), [](const rt::TextDraw& t) { return t.text == "500"; });
    ASSERT_NE(price, texts.end()) << "the price, affordable or not";
    EXPECT_EQ(price->x, slots[0].x);
    EXPECT_EQ(price->y, slots[0].y + 40);
    EXPECT_TRUE(drawn("spr_BuyMedicine").empty()) << "the display's own sprite is never drawn";
  }
}

}  // namespace
