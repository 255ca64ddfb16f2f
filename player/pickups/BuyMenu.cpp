/*
 * Takes a stand's sprite from its table row at construction, and its tint, opacity and price level
 * at creation.
 */
#include "player/pickups/BuyMenu.h"

#include "runtime/core/Draw.h"

RT_REGISTER_FAMILY(BuyMenu)
RT_REGISTER(BuyMenu_Blue)
RT_REGISTER(BuyMenu_Dead)

namespace {

constexpr BuyMenuRow kBlue{"spr_BuyMenu_Blue", rt::Color::rgb(0x77BBFF)};
constexpr BuyMenuRow kDead{"spr_BuyMenu_Dead", rt::Color::rgb(0x9A935A)};

}  // namespace

BuyMenu::BuyMenu(const BuyMenuRow& row) : row_(row) { sprite = rt::sprite(row.sprite); }

BuyMenu_Blue::BuyMenu_Blue() : BuyMenu(kBlue) {}
BuyMenu_Dead::BuyMenu_Dead() : BuyMenu(kDead) {}

void BuyMenu::onCreate() {
  // This overwrites any earlier level, so a different one lasts only if set after onCreate.
  myPriceLevel = 1;
  tint = row_.tint;
  opacity = 1;
}
