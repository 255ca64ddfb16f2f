/*
 * Builds three pickups from one base class and a table row each, so the members' constructors only
 * pick a row. The base holds the handlers and takes sprite and amount from that row. A touch and a
 * strike add the same stamina and end the pickup, but reach Zudoz differently.
 */
#include "player/pickups/StaminaPickups.h"

#include "player/Zudoz.h"
#include "player/effects/Smoke.h"
#include "player/hitboxes/Sword.h"
#include "player/pickups/PickupRules.h"
#include "runtime/core/Draw.h"
#include "runtime/core/World.h"

RT_REGISTER_FAMILY(StaminaPickup)
RT_REGISTER(StaminaKnull)
RT_REGISTER(StaminaKnull_Big)
RT_REGISTER(StaminaDrink)

namespace {

constexpr pickups::DepthOffsets kDepth{-1, 1};
constexpr rt::Color kSmoke = rt::Color::rgb(0x80FF80);

constexpr StaminaRow kKnull{"spr_StaminaKnull", 50};
constexpr StaminaRow kKnullBig{"spr_StaminaKnull_Big", 200};
constexpr StaminaRow kDrink{"spr_StaminaDrink", 400};

}  // namespace

// Keeps a reference, not a copy: the row must outlive the pickup, as the constexpr rows at
// namespace scope do.
StaminaPickup::StaminaPickup(const StaminaRow& row) : row_(row) { sprite = rt::sprite(row.sprite); }

StaminaKnull::StaminaKnull() : StaminaPickup(kKnull) {}
StaminaKnull_Big::StaminaKnull_Big() : StaminaPickup(kKnullBig) {}
StaminaDrink::StaminaDrink() : StaminaPickup(kDrink) {}

void StaminaPickup::describe(rt::TypeBuilder<StaminaPickup>& t) {
  t.collision(&StaminaPickup::struck).collision(&StaminaPickup::touched);
}

void StaminaPickup::onCreate() {
  pickups::placeMarker(*this);
  frameSpeed = 0;
  frameIndex = 0;
}

void StaminaPickup::onEndFrame() { pickups::followDepth(*this, kDepth); }

void StaminaPickup::touched(Zudoz& zudoz) {
  zudoz.curStamina += row_.stamina;
  rt::create<Smoke>(x, y)->tint = kSmoke;
  destroy();
}

// The handler is given the sword, so Zudoz is looked up; without him the pickup stays lying,
// untaken.
void StaminaPickup::struck(Sword&) {
  Zudoz* zudoz = rt::first<Zudoz>();
  if (!zudoz) return;
  zudoz->curStamina += row_.stamina;
  destroy();
}
