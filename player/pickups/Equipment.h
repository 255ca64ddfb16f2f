#pragma once
// The lighter and the sword as they lie on the floor to be found, one family: PU_Zippo and Sword1 are the rows
// of EquipmentPickup's table. A slot finds each once: Zudoz's touch makes the slot own it for good and puts it
// into its hand (the lighter into the left, the sword into the right), whatever that hand held. One the slot owns
// already is a Heart_1 from the start; one not found yet stands under a light ray. They leave no marker and keep
// their depth.
#include <string>
#include <string_view>

#include "runtime/core/Instance.h"
#include "shell/SlotKeys.h"

class Zudoz;

// What one item differs in: its row of the family's table.
struct EquipmentRow {
  const char* sprite;
  std::string_view item;            // its item string, also the name of its ownership key
  std::string Zudoz::*hand;         // the hand it goes into
  const shell::TextKey* savedHand;  // the hand key it also writes into the slot file as it is found; or none
};

class EquipmentPickup : public rt::Instance {
  RT_OBJECT(EquipmentPickup, rt::Instance)
 public:
  double hasIt = 0;  // the slot owns it already, as the file said when it was made

  static void describe(rt::TypeBuilder<EquipmentPickup>& t);

  void onCreate() override;

 protected:
  explicit EquipmentPickup(const EquipmentRow& row);

 private:
  void touched(Zudoz& zudoz);

  const EquipmentRow& row_;
};

class PU_Zippo final : public EquipmentPickup {
  RT_OBJECT(PU_Zippo, EquipmentPickup)
 public:
  PU_Zippo();
};

class Sword1 final : public EquipmentPickup {
  RT_OBJECT(Sword1, EquipmentPickup)
 public:
  Sword1();
};
