#pragma once
// The shop's price displays, one family: BuyMedicine and BuyChoco are the rows of BuyDisplay's table. Each shows
// its ware on the bag's slot diamond with its price in hearts under it, the price fixed when it is made. The ware
// shows only while Zudoz could afford it and keep 3 hearts; both show the medicine. There is no buying.
#include <limits>
#include <string>

#include "runtime/core/Instance.h"

// What one display differs in: its row of the family's table.
struct BuyDisplayRow {
  const char* sprite;  // where it stands; never drawn
  double price;        // in hearts, at price level 1
  bool byPlaythrough;  // the price also grows with the playthrough
};

class BuyDisplay : public rt::Instance {
  RT_OBJECT(BuyDisplay, rt::Instance)
 public:
  double price = 0;

  static void describe(rt::TypeBuilder<BuyDisplay>& t) { RT_FIELDS(t, price); }

  void onCreate() override;
  void onDraw() override;

  // Whether Zudoz, paying the price, would keep 3 hearts.
  bool affordable() const;

 protected:
  explicit BuyDisplay(const BuyDisplayRow& row);

 private:
  const BuyDisplayRow& row_;
  double shownPrice_ = std::numeric_limits<double>::quiet_NaN();  // the price priceText_ writes
  std::string priceText_;
};

class BuyMedicine final : public BuyDisplay {
  RT_OBJECT(BuyMedicine, BuyDisplay)
 public:
  BuyMedicine();
};

class BuyChoco final : public BuyDisplay {
  RT_OBJECT(BuyChoco, BuyDisplay)
 public:
  BuyChoco();
};
