#pragma once
// The stamina pickups, one family: StaminaKnull, StaminaKnull_Big and StaminaDrink are the rows of
// StaminaPickup's table. Taken by Zudoz's touch or by the sword's strike, each adds its stamina with no cap (what
// lies above his maximum drains away again by his own upkeep); a touch also lets green smoke rise where it lay.
// They are silent.
#include "runtime/core/Instance.h"

class Sword;
class Zudoz;

// What one stamina pickup differs in: its row of the family's table.
struct StaminaRow {
  const char* sprite;
  double stamina;  // added to what he has
};

class StaminaPickup : public rt::Instance {
  RT_OBJECT(StaminaPickup, rt::Instance)
 public:
  static void describe(rt::TypeBuilder<StaminaPickup>& t);

  void onCreate() override;
  void onEndFrame() override;

 protected:
  explicit StaminaPickup(const StaminaRow& row);

 private:
  void touched(Zudoz& zudoz);
  void struck(Sword& sword);

  const StaminaRow& row_;
};

class StaminaKnull final : public StaminaPickup {
  RT_OBJECT(StaminaKnull, StaminaPickup)
 public:
  StaminaKnull();
};

class StaminaKnull_Big final : public StaminaPickup {
  RT_OBJECT(StaminaKnull_Big, StaminaPickup)
 public:
  StaminaKnull_Big();
};

class StaminaDrink final : public StaminaPickup {
  RT_OBJECT(StaminaDrink, StaminaPickup)
 public:
  StaminaDrink();
};
