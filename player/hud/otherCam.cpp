#include "player/hud/otherCam.h"

#include "assets/texts/PlayScreen.h"
#include "player/Zudoz.h"
#include "player/bag/BagPanels.h"
#include "player/hitboxes/Sword.h"
#include "runtime/core/Draw.h"
#include "runtime/core/NumberText.h"
#include "runtime/core/Reals.h"
#include "runtime/core/World.h"
#include "shell/GameMaster.h"
#include "shell/SlotKeys.h"

RT_REGISTER(otherCam)

namespace {

constexpr double kAbovePlayer = 5;
constexpr double kBagLift = 80;

// The touch keys: 90 x 110 px, centred on the hand slots of the HUD.
constexpr double kItemKeyLeft = 585, kAttackKeyLeft = 700, kTouchKeyTop = 355;
constexpr double kTouchKeyWidth = 90, kTouchKeyHeight = 110;

constexpr const char* kDarkRooms[] = {"r_PSH_Entrance", "r_TestRoom"};
// The dimming veil: the top-left 400 x 240 of the darkness, stretched over the view from 40 px beyond its
// corner.
constexpr double kVeilWidth = 400, kVeilHeight = 240, kVeilReach = 40;
constexpr double kVeilXScale = 2.5, kVeilYScale = 10, kVeilOpacity = 0.3;

// The stamina bar: 1.2 px a point; past 644 points it stops short of the right edge with a "+".
constexpr double kStaminaScale = 1.2, kStaminaFull = 644, kStaminaFullRight = 783.8;
constexpr rt::Color kStaminaBack = rt::Color::rgb(0x404040);
constexpr rt::Color kStaminaFill = rt::Color::rgb(0x00FF00), kStaminaStriking = rt::Color::rgb(0xFFFF00);

// The heart row: a heart every 16 px, at most 49; the hearts beyond it as a number.
constexpr int kHeartsInRow = 49;
constexpr double kHeartStep = 16, kHeartTop = 16;
constexpr int kHeart = 0, kPoisonedHeart = 1, kBurningHeart = 2;
constexpr double kPoisonMarkBase = 0.123, kMarkPerHit = 0.1;
constexpr rt::Color kOverflowColour = rt::Color::rgb(0xFF0000);

constexpr double kSlotY = 410;

constexpr double kAreaNameFull = 100, kAreaNameGone = 1, kAreaNamePerDraw = 0.25;
constexpr rt::Color kAreaNameBottom = rt::Color::rgb(0x808080);

constexpr double kSignX = 24, kOathSignY = 51, kKeyIconY = 90;
constexpr int kKeyIcon = 1;

// A hand's slot: where it stands, what the hand holds, the one item it shows with its icon and the flag that
// it is owned; an empty hand shows the paw, the right one mirrored.
struct HandSlot {
  double x;
  std::string Zudoz::*equip;
  std::string_view item;
  const char* icon;
  double Zudoz::*owned;
  double pawXScale;
};
const HandSlot kHandSlots[] = {
    {630, &Zudoz::equipOne, shell::item::zippo, "spr_Lighter", &Zudoz::zippo, 1},
    {745, &Zudoz::equipTwo, shell::item::sword, "spr_WoodSword_I", &Zudoz::sword, -1},
};
constexpr std::size_t kHands = std::size(kHandSlots);

// The oath flags in the order the sign looks at them; the first one set picks its picture.
double Zudoz::*const kOaths[] = {&Zudoz::oathFire, &Zudoz::oathWater, &Zudoz::oathSalt, &Zudoz::oathBolt,
                                 &Zudoz::oathLife};

// The HUD's sprites, looked up once.
struct Looks {
  const rt::Sprite* light = rt::sprite("spr_Lighten");
  const rt::Sprite* heart = rt::sprite("spr_Heart_1");
  const rt::Sprite* slot = rt::sprite("spr_Itemslot");
  const rt::Sprite* paw = rt::sprite("spr_LeftPaw");
  const rt::Sprite* oaths = rt::sprite("spr_OathSymbols");
  const rt::Sprite* keys = rt::sprite("spr_Keys");
  const rt::Sprite* icons[kHands];
  Looks() {
    for (std::size_t hand = 0; hand < kHands; ++hand) icons[hand] = rt::sprite(kHandSlots[hand].icon);
  }
};
const Looks& looks() {
  static const Looks l;
  return l;
}

// While the bag's character sheet is there, the oath sign and the hearts beyond the row hide.
bool statsShown() { return rt::count<Stats>() > 0; }

// A touch key of the game: the one registered at this place for this key, else a new one that lasts as
// long as the game, so a pair is never registered twice.
double touchKey(double left, double code) {
  const rt::KeyArea wanted{left, kTouchKeyTop, left + kTouchKeyWidth, kTouchKeyTop + kTouchKeyHeight,
                           static_cast<rt::Key>(static_cast<int>(code))};
  rt::InputState& input = rt::world().input();
  for (const rt::KeyArea& a : input.keyAreas())
    if (a.owner == 0 && a.key == wanted.key && a.left == wanted.left && a.top == wanted.top &&
        a.right == wanted.right && a.bottom == wanted.bottom)
      return static_cast<double>(a.id);
  return static_cast<double>(input.addKeyArea(wanted));
}

void drawStamina(const Zudoz& z) {
  rt::fillRect(10, 22, z.maxStamina * kStaminaScale + 12, 29, kStaminaBack);
  const rt::Color fill = rt::count<Sword>() > 0 ? kStaminaStriking : kStaminaFill;
  if (z.curStamina > 0 && z.curStamina < kStaminaFull) {
    rt::fillRect(11, 23, z.curStamina * kStaminaScale + 11, 28, fill);
  } else if (z.curStamina >= kStaminaFull) {
    rt::fillRect(11, 23, kStaminaFullRight, 28, fill);
    rt::drawText(794, 16, "+", {.halign = rt::HAlign::Right, .color = fill});
  }
}

// A fractional count shows its next whole number of hearts.
void heartRow(const Zudoz& z, int picture, const rt::SpriteStyle& style = {}) {
  for (int k = 0; k < kHeartsInRow && k < z.curHearts; ++k)
    rt::drawSprite(looks().heart, picture, kHeartStep + kHeartStep * k, kHeartTop, style);
}

void drawHearts(const Zudoz& z) {
  heartRow(z, kHeart);
  if (z.poisonHits > 0) heartRow(z, kPoisonedHeart, {.opacity = kPoisonMarkBase + z.poisonHits * kMarkPerHit});
  if (z.fireHits > 0) heartRow(z, kBurningHeart, {.opacity = z.fireHits * kMarkPerHit, .blend = rt::Blend::Additive});
  if (z.curHearts > kHeartsInRow && !statsShown())
    rt::drawText(790, 31, "+ " + rt::numberText(z.curHearts - kHeartsInRow),
                 {.halign = rt::HAlign::Right, .color = kOverflowColour});
}

// Any other item in a hand shows the empty slot.
void drawHands(const Zudoz& z) {
  for (std::size_t hand = 0; hand < kHands; ++hand) {
    const HandSlot& slot = kHandSlots[hand];
    rt::drawSprite(looks().slot, 0, slot.x, kSlotY);
    const std::string& held = z.*slot.equip;
    if (held == shell::item::nothing)
      rt::drawSprite(looks().paw, 0, slot.x, kSlotY, {.xScale = slot.pawXScale});
    else if (rt::realEq(z.*slot.owned, 1) && held == slot.item)
      rt::drawSprite(looks().icons[hand], 0, slot.x, kSlotY);
  }
}

void drawOathSign(const Zudoz& z) {
  if (statsShown()) return;
  for (std::size_t oath = 0; oath < std::size(kOaths); ++oath)
    if (rt::realEq(z.*kOaths[oath], 1)) {
      rt::drawSprite(looks().oaths, static_cast<double>(oath), kSignX, kOathSignY);
      return;
    }
}

}  // namespace

otherCam::otherCam() { depth = kDepth; }

void otherCam::onCreate() {
  vkAttack = touchKey(kAttackKeyLeft, k_attack);
  vkItem = touchKey(kItemKeyLeft, k_item);
  rt::View& view = rt::world().view();
  view.follow = handle();
  view.x = x - rt::View::width / 2;
  view.y = y - rt::View::height / 2;
  const std::string& room = rt::world().roomName();
  levelName = texts::areaNameOf(room).in(shell::language());
  for (const char* dark : kDarkRooms) darkRoom_ = darkRoom_ || room == dark;
}

void otherCam::onFrame() {
  if (rt::count<Zudoz>() == 1) {
    const Zudoz* z = rt::first<Zudoz>();
    x = z->x;
    y = z->y - kAbovePlayer;
  }
}

// While the bag's weapons panel is there, the camera stands 80 px higher, so the player stands lower on the
// screen, clear of the bag.
void otherCam::onEndFrame() {
  if (rt::count<Inventory>() > 0) y -= kBagLift;
}

void otherCam::onDraw() {
  const Looks& l = looks();
  rt::drawSprite(l.light, 0, x, y);
  if (!darkRoom_) return;
  rt::drawSprite(l.light, 0, x, y);  // the halls' light is doubled
  const Zudoz* z = rt::first<Zudoz>();
  if (z && z->equipOne == shell::item::zippo) return;
  rt::drawSprite(l.light, 1, x, y);
  const rt::View& view = rt::world().view();
  rt::drawSpritePart(l.light, 1, 0, 0, kVeilWidth, kVeilHeight, view.x - kVeilReach, view.y - kVeilReach,
                     {.xScale = kVeilXScale, .yScale = kVeilYScale, .opacity = kVeilOpacity});
}

void otherCam::onDrawOverlay() {
  const Zudoz* z = rt::first<Zudoz>();
  if (z) {
    drawStamina(*z);
    drawHearts(*z);
    drawHands(*z);
  }
  drawAreaName();
  if (!z) return;
  drawOathSign(*z);
  if (z->keys > 0) rt::drawSprite(looks().keys, kKeyIcon, kSignX, kKeyIconY);
}

// Fully shown for 801 draws, fading over the next 395, gone after 1196.
void otherCam::drawAreaName() {
  if (count <= kAreaNameGone) return;
  rt::drawText(792, 457, levelName,
               {.font = "font_Status",
                .halign = rt::HAlign::Right,
                .color = rt::kWhite,
                .bottom = kAreaNameBottom,
                .opacity = count / kAreaNameFull});
  count -= kAreaNamePerDraw;
}
