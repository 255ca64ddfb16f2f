#pragma once
// The slots of the bag, one family: a slot shows an item's icon and name, and a tap on it puts that item into
// one of Zudoz's hands. Slot_Item serves the left hand (Items), Slot_Equipment the right one (Inventory). Its
// panel makes it for an owned item or the bare paw and ends it; a slot tests no ownership itself. A slot takes
// no tap before its first frame in which the hand holds something else, so the tap that made its panel expand
// cannot choose it; the slot whose item the hand holds wears the in-use mark.
#include <string>
#include <string_view>

#include "runtime/core/Instance.h"

class Zudoz;

// What a member differs in: its row of the family's table. How each item's slot looks is a table of its own
// (BagSlots.cpp), by hand and item string.
struct SlotRow {
  std::string Zudoz::*hand;
  std::string_view defaultItem;  // what it holds until its panel says
};

class BagSlot : public rt::Instance {
  RT_OBJECT(BagSlot, rt::Instance)
 public:
  std::string myItem;  // the item string it puts into the hand
  double inUse = 0;    // the hand holds myItem
  double active = 0;   // taps are taken: the hand has held something else since it was made

  static void describe(rt::TypeBuilder<BagSlot>& t) { RT_FIELDS(t, myItem, inUse, active); }

  void onCreate() override;
  void onTapReleased() override;
  void onFrame() override;
  void onDraw() override;

 protected:
  explicit BagSlot(const SlotRow& row);

 private:
  const SlotRow& row_;
};

class Slot_Item final : public BagSlot {
  RT_OBJECT(Slot_Item, BagSlot)
 public:
  Slot_Item();
};

class Slot_Equipment final : public BagSlot {
  RT_OBJECT(Slot_Equipment, BagSlot)
 public:
  Slot_Equipment();
};
