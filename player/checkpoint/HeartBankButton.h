#pragma once
// The heart bank's two buttons at a lit Soulfire, one family: PayHeart gives carried hearts into the bank,
// GetHeart takes banked hearts back into the hand; the rows of HeartBankButton's table. Each moves one heart
// on a tap and in every frame its key (U, O) is held, and a tap held on it speeds up in stages: one heart a
// frame past a count of 10, ten more past 200, and for PayHeart fifty more past 460. Every move tests what
// the move before it left, and none moves while Zudoz is dead.
//
// PayHeart is also the attack gate: while one exists, the hands, the lighter and the joystick base do
// nothing.
#include <span>

#include "runtime/core/Instance.h"
#include "runtime/core/Type.h"

class Zudoz;

// One move between the hand and the bank: `amount` hearts, while the side they leave holds more than
// `above`.
struct HeartMove {
  double amount;
  double above;
};

// A stage of the hold: past this count, its move, once a frame.
struct HoldStage {
  double past;
  HeartMove move;
};

// What one button differs in: its row of the family's table.
struct HeartBankRow {
  int subImage;
  rt::Key key;
  double Zudoz::*from;  // the side the hearts leave
  double Zudoz::*to;
  std::span<const HoldStage> ladder;  // the first stage's move is also the tap's and the key's
};

class HeartBankButton : public rt::Instance {
  RT_OBJECT(HeartBankButton, rt::Instance)
 public:
  double timer = 0;  // the hold count: frames a tap has been held on this button

  static void describe(rt::TypeBuilder<HeartBankButton>& t) { RT_FIELDS(t, timer); }

  void onCreate() override;
  void onKeyHeld(rt::Key key) override;
  void onTapPressed() override;
  void onTapHeld() override;
  void onTapReleased() override;

 protected:
  explicit HeartBankButton(const HeartBankRow& row);

 private:
  void move(const HeartMove& m) const;

  const HeartBankRow& row_;
};

class PayHeart final : public HeartBankButton {
  RT_OBJECT(PayHeart, HeartBankButton)
 public:
  PayHeart();
};

class GetHeart final : public HeartBankButton {
  RT_OBJECT(GetHeart, HeartBankButton)
 public:
  GetHeart();
};

namespace player {

// True while any PayHeart exists.
bool attackGated();

}  // namespace player
