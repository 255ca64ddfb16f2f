#include "player/bag/BagSlots.h"

#include <array>

#include "assets/texts/Bag.h"
#include "player/Zudoz.h"
#include "player/bag/Bag.h"
#include "runtime/core/Draw.h"
#include "runtime/core/Reals.h"
#include "runtime/core/World.h"
#include "shell/GameMaster.h"
#include "shell/SlotKeys.h"

RT_REGISTER_FAMILY(BagSlot)
RT_REGISTER(Slot_Item)
RT_REGISTER(Slot_Equipment)

namespace {

constexpr double kSlotTile = 2, kInUseMark = 3;  // sub-images of spr_StatsSymbol
constexpr double kLabelAbove = 38;

const SlotRow kItemRow{&Zudoz::equipOne, shell::item::zippo};
const SlotRow kEquipmentRow{&Zudoz::equipTwo, shell::item::hammer};

// How the slot of one item string looks in one hand: its icon (and one laid over it) at a scale, mirrored
// (-1) or not, turned, this far from the slot's point; and its name. An item string of no row shows the slot
// alone.
struct SlotLook {
  std::string Zudoz::*hand;
  std::string_view item;
  const char* icon;
  const char* over;  // or none
  double scale, xMirror, angle;
  double dx, dy;
  texts::Bilingual label;
};
namespace item = shell::item;
constexpr std::string Zudoz::*kLeft = &Zudoz::equipOne;
constexpr std::string Zudoz::*kRight = &Zudoz::equipTwo;
const SlotLook kLooks[] = {
    {kLeft, item::nothing, "spr_LeftPaw", nullptr, 0.8, 1, 0, 0, 0, texts::kLeftPaw},
    {kLeft, item::zippo, "spr_Lighter", nullptr, 1, 1, 0, 0, 0, texts::kLighter},
    {kLeft, item::bomerang, "spr_Bomerang", nullptr, 1, 1, 0, 0, 0, texts::kBoomerang},
    {kLeft, item::fuel, "spr_FuelTank", nullptr, 1, 1, 0, 0, 0, texts::kFueltank},
    {kLeft, item::cbomb, "spr_CryzstalBomb", nullptr, 1, 1, 0, -4, 9, texts::kSaltbomb},
    {kLeft, item::pistol, "spr_Pistol", nullptr, 1, 1, 0, 0, 0, texts::kPistol},
    {kRight, item::nothing, "spr_LeftPaw", nullptr, 0.8, -1, 0, 0, 0, texts::kRightPaw},
    {kRight, item::hammer, "spr_RubberHammer", nullptr, 0.8, 1, 0, 0, 0, texts::kHammer},
    {kRight, item::sword, "spr_WoodSword_I", nullptr, 1, 1, 0, 0, 0, texts::kSword},
    {kRight, item::spear, "spr_SpearW", nullptr, 0.7, 1, 45, -6, 6, texts::kSpear},
    {kRight, item::bow, "spr_Bow_PU", "spr_Arrow_PU", 1, 1, 0, 0, 6, texts::kBow},
    {kRight, item::staff, "spr_MadStaff", nullptr, 1, 1, 0, 0, 2, texts::kStaff},
};
constexpr std::size_t kLookCount = std::size(kLooks);

// The icons, looked up once, by row of the table.
struct Icons {
  const rt::Sprite* tile = rt::sprite("spr_StatsSymbol");
  std::array<const rt::Sprite*, kLookCount> icon{}, over{};
  Icons() {
    for (std::size_t k = 0; k < kLookCount; ++k) {
      icon[k] = rt::sprite(kLooks[k].icon);
      if (kLooks[k].over) over[k] = rt::sprite(kLooks[k].over);
    }
  }
};
const Icons& icons() {
  static const Icons i;
  return i;
}

}  // namespace

BagSlot::BagSlot(const SlotRow& row) : row_(row) {
  sprite = rt::sprite("spr_StatsSymbol");
  depth = player::kOnTabDepth;
}

Slot_Item::Slot_Item() : BagSlot(kItemRow) {}
Slot_Equipment::Slot_Equipment() : BagSlot(kEquipmentRow) {}

void BagSlot::onCreate() {
  frameSpeed = 0;
  frameIndex = kSlotTile;
  myItem = std::string(row_.defaultItem);
  active = 0;
  inUse = 0;
}

// The slot that held the hand before clears its mark in its own frame, so one mark shows per hand.
void BagSlot::onTapReleased() {
  Zudoz* z = rt::first<Zudoz>();
  if (!z || !rt::realEq(active, 1) || z->*row_.hand == myItem) return;
  z->*row_.hand = myItem;
  inUse = 1;
}

void BagSlot::onFrame() {
  const Zudoz* z = rt::first<Zudoz>();
  if (!z) return;
  if (z->*row_.hand == myItem) {
    inUse = 1;
  } else {
    inUse = 0;
    active = 1;
  }
}

void BagSlot::onDraw() {
  drawSelf();
  const Icons& i = icons();
  for (std::size_t k = 0; k < kLookCount; ++k) {
    const SlotLook& look = kLooks[k];
    if (look.hand != row_.hand || look.item != myItem) continue;
    if (rt::realEq(inUse, 1)) rt::drawSprite(i.tile, kInUseMark, x, y);
    const rt::SpriteStyle style{.xScale = look.scale * look.xMirror, .yScale = look.scale, .angle = look.angle};
    rt::drawSprite(i.icon[k], 0, x + look.dx, y + look.dy, style);
    if (i.over[k]) rt::drawSprite(i.over[k], 0, x + look.dx, y + look.dy, style);
    rt::drawText(x, y - kLabelAbove, look.label.in(shell::language()),
                 {.font = "font_Status", .halign = rt::HAlign::Center, .color = rt::kWhite});
    return;
  }
}
