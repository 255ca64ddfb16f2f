#pragma once
// The shop stands, one family: BuyMenu_Blue and BuyMenu_Dead are the rows of BuyMenu's table, one stall painted
// pale and tinted by its row. A stand's price level multiplies what the shop's displays ask (they read the dead
// stand's). Nothing reacts to them: there is no buying.
#include "runtime/core/Instance.h"
#include "runtime/video/Video.h"

// What one stand differs in: its row of the family's table.
struct BuyMenuRow {
  const char* sprite;
  rt::Color tint;
};

class BuyMenu : public rt::Instance {
  RT_OBJECT(BuyMenu, rt::Instance)
 public:
  double myPriceLevel = 1;

  static void describe(rt::TypeBuilder<BuyMenu>& t) { RT_FIELDS(t, myPriceLevel); }

  void onCreate() override;

 protected:
  explicit BuyMenu(const BuyMenuRow& row);

 private:
  const BuyMenuRow& row_;
};

class BuyMenu_Blue final : public BuyMenu {
  RT_OBJECT(BuyMenu_Blue, BuyMenu)
 public:
  BuyMenu_Blue();
};

class BuyMenu_Dead final : public BuyMenu {
  RT_OBJECT(BuyMenu_Dead, BuyMenu)
 public:
  BuyMenu_Dead();
};
