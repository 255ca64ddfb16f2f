#include "player/checkpoint/HeartBankButton.h"

#include "player/Zudoz.h"
#include "runtime/core/Draw.h"
#include "runtime/core/Reals.h"
#include "runtime/core/World.h"

RT_REGISTER_FAMILY(HeartBankButton)
RT_REGISTER(PayHeart)
RT_REGISTER(GetHeart)

namespace {

constexpr double kDepth = -20;  // in front of the fire and its labels

// Paying leaves at least 3 whole hearts in the hand; taking never empties the bank below 0.
constexpr HoldStage kPayLadder[] = {{10, {1, 3}}, {200, {10, 13}}, {460, {50, 63}}};
constexpr HoldStage kTakeLadder[] = {{10, {1, 0}}, {200, {10, 10}}};

constexpr HeartBankRow kPay{0, rt::Key::U, &Zudoz::curHearts, &Zudoz::storedHearts, kPayLadder};
constexpr HeartBankRow kTake{1, rt::Key::O, &Zudoz::storedHearts, &Zudoz::curHearts, kTakeLadder};

}  // namespace

PayHeart::PayHeart() : HeartBankButton(kPay) {}
GetHeart::GetHeart() : HeartBankButton(kTake) {}

HeartBankButton::HeartBankButton(const HeartBankRow& row) : row_(row) {
  sprite = rt::sprite("spr_PayHeart");
  depth = kDepth;
}

void HeartBankButton::onCreate() {
  frameIndex = row_.subImage;
  frameSpeed = 0;
  timer = 0;
}

// Hearts a dead Zudoz banks or takes would be lost: his respawn writes 3 carried hearts over them.
void HeartBankButton::move(const HeartMove& m) const {
  Zudoz* zudoz = rt::first<Zudoz>();
  if (!zudoz || !rt::realEq(zudoz->dead, 0) || !(zudoz->*row_.from > m.above)) return;
  zudoz->*row_.from -= m.amount;
  zudoz->*row_.to += m.amount;
}

void HeartBankButton::onKeyHeld(rt::Key key) {
  if (key == row_.key) move(row_.ladder.front().move);
}

void HeartBankButton::onTapPressed() { move(row_.ladder.front().move); }

void HeartBankButton::onTapHeld() {
  timer += 1;
  for (const HoldStage& stage : row_.ladder)
    if (timer > stage.past) move(stage.move);
}

// Only a release on the button ends the hold: one that ends off it keeps its count, and the next hold on it
// goes on from there.
void HeartBankButton::onTapReleased() { timer = 0; }

namespace player {

bool attackGated() { return rt::count<PayHeart>() > 0; }

}  // namespace player
