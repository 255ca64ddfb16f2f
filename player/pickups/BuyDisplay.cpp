/*
 * Fixes a price once at creation, then at every draw weighs it against Zudoz's current hearts to
 * show or hide the ware. The subclasses only pick a table row; all behaviour sits in the base
 * class.
 */
#include "player/pickups/BuyDisplay.h"

#include <cmath>

#include "player/Zudoz.h"
#include "player/pickups/BuyMenu.h"
#include "player/pickups/PickupRules.h"
#include "runtime/core/Draw.h"
#include "runtime/core/NumberText.h"
#include "runtime/core/World.h"

RT_REGISTER_FAMILY(BuyDisplay)
RT_REGISTER(BuyMedicine)
RT_REGISTER(BuyChoco)

namespace {

constexpr BuyDisplayRow kMedicine{"spr_BuyMedicine", 250, true};
constexpr BuyDisplayRow kChoco{"spr_BuyChoco", 300, false};

constexpr double kHeartsKept = 3;
constexpr double kPriceBelow = 40;
constexpr double kSlotFrame = 2, kSlotAngle = 45, kWareTurn = 10;

}  // namespace

BuyDisplay::BuyDisplay(const BuyDisplayRow& row) : row_(row) { sprite = rt::sprite(row.sprite); }

BuyMedicine::BuyMedicine() : BuyDisplay(kMedicine) {}
BuyChoco::BuyChoco() : BuyDisplay(kChoco) {}

// A display with no dead stand in the room, or placed before it, asks the plain price.
void BuyDisplay::onCreate() {
  const BuyMenu_Dead* stand = rt::first<BuyMenu_Dead>();
  const double level = stand ? stand->myPriceLevel : 1;
  // At playthrough 2 and level 1 the medicine asks 250 x 2 = 500 hearts, while the choco stays at
  // 300.
  price = row_.price * (row_.byPlaythrough ? pickups::playthrough() : 1) * level;
}

bool BuyDisplay::affordable() const {
  const Zudoz* zudoz = rt::first<Zudoz>();
  // At a price of 300, 303 hearts are enough and 302 are not; without a Zudoz nothing is
  // affordable.
  return zudoz && zudoz->curHearts - kHeartsKept >= price;
}

void BuyDisplay::onDraw() {
  static const rt::Sprite* slot = rt::sprite("spr_StatsSymbol");
  static const rt::Sprite* ware = rt::sprite("spr_Medicine");
  opacity = affordable() ? 1 : 0;
  // shownPrice_ starts as NaN, which is unequal to every number, so the first draw writes the
  // text; later draws rebuild it only after a price change.
  if (price != shownPrice_) {
    shownPrice_ = price;
    priceText_ = rt::numberText(std::round(price));
  }
  rt::drawText(x, y + kPriceBelow, priceText_,
               {.font = "font_Status", .halign = rt::HAlign::Center, .color = rt::kWhite});
  rt::drawSprite(slot, kSlotFrame, x, y, {.angle = kSlotAngle});
  rt::drawSprite(ware, frameIndex, x, y, {.angle = angle + kWareTurn, .opacity = opacity});
}
