/*
 * Places the knob from one flag: follow() puts it on the base while active is 0 and lets it go to
 * the finger while it is 1. The tap handlers here and Steering's press only set the flag and leave
 * the moving to follow(). myAim, taken at creation, ties the knob to one base.
 */
#include "player/touch/SteeringButton.h"

#include "player/touch/Steering.h"
#include "player/touch/Stopper_Parent.h"
#include "runtime/core/Draw.h"
#include "runtime/core/Reals.h"
#include "runtime/core/World.h"

RT_REGISTER(SteeringButton)

namespace {
constexpr double kDepth = -101;  // over the base
}  // namespace

SteeringButton::SteeringButton() {
  sprite = rt::sprite("spr_SteeringButton");
  depth = kDepth;
}

void SteeringButton::onCreate() {
  active = 0;
  if (const Steering* base = rt::first<Steering>()) myAim = base->handle();
  maxOff = 110;
  minOff = 10;
}

void SteeringButton::onTapHeld() {
  if (rt::count<Stopper_Parent>() == 0) active = 1;
}

void SteeringButton::onTapReleased() { active = 0; }
void SteeringButton::onPointerLeft() { active = 0; }

void SteeringButton::onEndFrame() { follow(); }
// It follows once more as it draws, after its base has taken its place again at the view.
void SteeringButton::onDraw() {
  follow();
  drawSelf();
}

void SteeringButton::follow() {
  const Steering* base = rt::get<Steering>(myAim);
  if (!base) return;
  if (rt::realEq(active, 0)) {
    x = base->x;
    y = base->y;
  }
  const player::RoomPoint finger = player::pointerInRoom();
  // From 110 px on neither branch applies and an active knob keeps its last place: a finger 109 px
  // off moves it, one at 110 does not.
  if (rt::realEq(active, 1) && rt::pointDistance(base->x, base->y, finger.x, finger.y) < maxOff) {
    x = finger.x;
    y = finger.y;
  }
}
