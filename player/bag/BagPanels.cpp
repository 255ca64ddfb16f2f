#include "player/bag/BagPanels.h"

#include <span>
#include <string_view>

#include "assets/texts/Bag.h"
#include "player/Zudoz.h"
#include "player/bag/Bag.h"
#include "player/bag/BagSlots.h"
#include "player/bag/MapButton.h"
#include "player/bag/MapPieces.h"
#include "player/checkpoint/ReturnBell_Button.h"
#include "player/pickups/PickupRules.h"
#include "runtime/core/Draw.h"
#include "runtime/core/NumberText.h"
#include "runtime/core/Reals.h"
#include "runtime/core/World.h"
#include "shell/GameMaster.h"
#include "shell/SlotKeys.h"

RT_REGISTER_FAMILY(BagPanel)
RT_REGISTER(Stats)
RT_REGISTER_FAMILY(SlotPanel)
RT_REGISTER(Inventory)
RT_REGISTER(Items)

// One choice of a slot panel: the item string of its slot, the flag of Zudoz that makes it shown (none: always
// shown) and where its slot lies from the panel.
struct SlotChoice {
  std::string_view item;
  double Zudoz::*owned;
  double dx, dy;
};

struct SlotPanelRow {
  PanelRow panel;
  const rt::TypeInfo& (*slots)();
  std::span<const SlotChoice> choices;
  bool bell;  // the return bell's button lies below the paw while he owns the bell
};

namespace {

constexpr double kFromViewLeft = 760;
constexpr double kLabelAbove = 30;
constexpr rt::TextStyle kCentred{.font = "font_Status", .halign = rt::HAlign::Center, .color = rt::kWhite};

const PanelRow kStatsRow{60, 0, 1, rt::Key::J, texts::kCharacterTab};

namespace item = shell::item;
constexpr double Zudoz::*kAlways = nullptr;
constexpr SlotChoice kItemChoices[] = {
    {item::nothing, kAlways, -400, -70},           {item::zippo, &Zudoz::zippo, -100, -138},
    {item::bomerang, &Zudoz::bomerang, -100, -68}, {item::fuel, &Zudoz::fuel, -100, 0},
    {item::cbomb, &Zudoz::cbomb, -188, -68},       {item::pistol, &Zudoz::pistol, -276, -68},
};
constexpr SlotChoice kWeaponChoices[] = {
    {item::nothing, kAlways, -400, 0},      {item::hammer, &Zudoz::hammer, -100, -69},
    {item::sword, &Zudoz::sword, -100, 0},  {item::bow, &Zudoz::bow, -180, 0},
    {item::staff, &Zudoz::staff, -180, 69}, {item::spear, &Zudoz::spear, -100, 69},
};
constexpr double kBellFromPanelX = -400, kBellFromPanelY = 0;

const SlotPanelRow kInventoryRow{
    {130, 4, 2, rt::Key::L, texts::kWeaponsTab}, &Slot_Equipment::typeInfo, kWeaponChoices, false};
const SlotPanelRow kItemsRow{{200, 1, 2, rt::Key::K, texts::kItemsTab}, &Slot_Item::typeInfo, kItemChoices, true};

void destroyEvery(const rt::TypeInfo& type) {
  rt::world().eachOf(type, [](rt::Instance& i) { i.destroy(); });
}

// The character sheet's values: a sign of spr_StatusSymbols and, 10 px below its point, the value of Zudoz's
// field divided as shown. The elements form a cross round life; the four stats a row at the top.
struct SheetValue {
  double sign;
  double Zudoz::*value;
  double divisor;
  double x, y;
};
constexpr SheetValue kSheet[] = {
    {0, &Zudoz::maxAttackPower, 1, 460, 60},    {1, &Zudoz::myProtection, 1, 520, 60},
    {2, &Zudoz::myCleverness, 1, 640, 60},      {3, &Zudoz::maxStamina, 10, 700, 60},
    {10, &Zudoz::myAirAddiction, 1, 580, 70},   {8, &Zudoz::myWaterAddiction, 1, 520, 130},
    {6, &Zudoz::myLifeAddiction, 1, 580, 130},  {7, &Zudoz::myFireAddiction, 1, 640, 130},
    {9, &Zudoz::myEarthAddiction, 1, 580, 190},
};
constexpr double kValueBelow = 10;

// The backdrop's other things, from the view's corner.
constexpr double kMedicineX = 75, kMedicineY = 100, kMedicineScale = 0.75;
constexpr double kCountX = 95, kCountY = 90;
constexpr double kGardenKeyX = 35, kGardenKeyY = 100, kGardenKeyScale = 0.5;
constexpr double kLaidAslant = 45;
constexpr double kLevelX = 135, kLevelLabelX = 59, kLevelY = 45;

struct Looks {
  const rt::Sprite* tabs = rt::sprite("spr_StatsSymbol");
  const rt::Sprite* backdrop = rt::sprite("spr_Menu");
  const rt::Sprite* medicine = rt::sprite("spr_Medicine");
  const rt::Sprite* gardenKey = rt::sprite("spr_GardenDoor_Key");
  const rt::Sprite* signs = rt::sprite("spr_StatusSymbols");
};
const Looks& looks() {
  static const Looks l;
  return l;
}

}  // namespace

// ---- The family ----

BagPanel::BagPanel(const PanelRow& row) : row_(row) {
  sprite = looks().tabs;
  depth = player::kTabDepth;
}

void BagPanel::onCreate() {
  frameSpeed = 0;
  frameIndex = row_.tab;
  active = 0;
  if (const Zudoz* z = rt::first<Zudoz>()) {
    aimX = z->x;
    aimY = z->y;
  }
}

void BagPanel::onTapReleased() {
  if (player::bagOpen()) tabbed();
}

void BagPanel::onKeyReleased(rt::Key key) {
  if (key == row_.key && player::bagOpen()) tabbed();
}

// Exactly where he stood: a fraction of a pixel off is a step away.
bool BagPanel::zudozMoved() const {
  const Zudoz* z = rt::first<Zudoz>();
  return !z || z->x != aimX || z->y != aimY;
}

void BagPanel::pinToView() {
  const rt::View& view = rt::world().view();
  x = view.x + kFromViewLeft;
  y = view.y + row_.fromViewTop;
}

// It takes its place again as it draws: the view may have moved since its end of frame (the bag's opening
// lifts it), and the tab is drawn, and found by the next frame's taps, where it belongs.
void BagPanel::drawTab() {
  pinToView();
  drawSelf();
  rt::drawText(x, y - kLabelAbove, row_.label.in(shell::language()), kCentred);
}

void BagPanel::tabbed() {
  if (rt::realEq(active, 0)) {
    active = 1;
    rt::each<BagPanel>([this](BagPanel& p) {
      if (&p != this) p.active = 0;
    });
    destroyEvery(BagSlot::typeInfo());
  } else if (rt::realEq(active, row_.expanded)) {
    active = 0;
    collapsed();
  }
}

// ---- The character sheet ----

Stats::Stats() : BagPanel(kStatsRow) { depth = player::kBackdropDepth; }

void Stats::onCreate() {
  BagPanel::onCreate();
  hasMed = pickups::readSlot(shell::key::medicine);
  hasKey = pickups::readSlot(shell::key::gardenKey);
}

void Stats::onEndFrame() {
  if (zudozMoved()) {
    destroy();
    return;
  }
  pinToView();
  if (rt::realEq(active, 1)) keepMapButtons();
}

// One button for every found piece with a place on the hem that has none yet; each leaves by its own rules.
void Stats::keepMapButtons() const {
  const Zudoz* z = rt::first<Zudoz>();
  bool standing[std::size(player::kMapPieces)] = {};
  rt::each<MapButton>([&standing](const MapButton& b) {
    if (const MapPiece* piece = player::mapPieceNumbered(b.myrealName)) standing[piece - player::kMapPieces] = true;
  });
  const rt::View& view = rt::world().view();
  for (const MapPiece& piece : player::kMapPieces) {
    if (!piece.button || standing[&piece - player::kMapPieces] || !rt::realEq(player::pieceFlag(*z, &piece), 1))
      continue;
    rt::create<MapButton>(view.x + piece.button->fromViewLeft, view.y + piece.button->fromViewTop)->myrealName =
        piece.number;
  }
}

void Stats::onDraw() {
  const Looks& l = looks();
  const rt::View& view = rt::world().view();
  const double vx = view.x, vy = view.y;
  rt::drawSprite(l.backdrop, 0, vx, vy);
  if (hasMed > 0) {
    rt::drawSprite(l.medicine, 0, vx + kMedicineX, vy + kMedicineY,
                   {.xScale = kMedicineScale, .yScale = kMedicineScale, .angle = kLaidAslant});
    rt::drawText(vx + kCountX, vy + kCountY, "x" + rt::numberText(hasMed),
                 {.font = "font_Status", .color = rt::kWhite});
  }
  if (rt::realEq(hasKey, 1))
    rt::drawSprite(l.gardenKey, 0, vx + kGardenKeyX, vy + kGardenKeyY,
                   {.xScale = kGardenKeyScale, .yScale = kGardenKeyScale, .angle = kLaidAslant});
  drawTab();
  const Zudoz* z = rt::first<Zudoz>();
  if (z) rt::drawText(vx + kLevelX, vy + kLevelY, rt::numberText(z->mySoullevel), kCentred);
  rt::drawText(vx + kLevelLabelX, vy + kLevelY, texts::kLoveLevel.in(shell::language()), kCentred);
  if (!z || !rt::realEq(active, 1)) return;
  for (const SheetValue& v : kSheet) {
    rt::drawSprite(l.signs, v.sign, vx + v.x, vy + v.y);
    rt::drawText(vx + v.x, vy + v.y + kValueBelow, rt::numberText(z->*v.value / v.divisor), kCentred);
  }
}

// ---- The slot panels ----

SlotPanel::SlotPanel(const SlotPanelRow& row) : BagPanel(row.panel), row_(row) {}

Inventory::Inventory() : SlotPanel(kInventoryRow) {}
Items::Items() : SlotPanel(kItemsRow) {}

void SlotPanel::collapsed() { destroyEvery(row_.slots()); }

void SlotPanel::onEndFrame() {
  pinToView();
  if (zudozMoved()) {
    destroy();
    return;
  }
  if (rt::realEq(active, 0)) clearSlots();
  if (rt::realEq(active, 1)) makeSlots();
}

void SlotPanel::onDestroy() { clearSlots(); }

void SlotPanel::onDraw() { drawTab(); }

// What an earlier expansion left (two tabs' keys in one frame collapse and expand it again before its end of
// frame) goes first, so every choice has one slot.
void SlotPanel::makeSlots() {
  clearSlots();
  const Zudoz& z = *rt::first<Zudoz>();
  for (const SlotChoice& choice : row_.choices) {
    if (choice.owned && !rt::realEq(z.*choice.owned, 1)) continue;
    auto* slot = static_cast<BagSlot*>(rt::world().create(row_.slots(), x + choice.dx, y + choice.dy));
    slot->myItem = std::string(choice.item);
  }
  active = 2;
  if (row_.bell && rt::realEq(z.bell, 1))
    rt::create<ReturnBell_Button>(x + kBellFromPanelX, y + kBellFromPanelY)->depth = player::kOnTabDepth;
}

void SlotPanel::clearSlots() const {
  destroyEvery(row_.slots());
  if (row_.bell) destroyEvery(ReturnBell_Button::typeInfo());
}
