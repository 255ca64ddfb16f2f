/*
 * Keeps the joystick's base at a fixed offset from the view by setting its room position anew at
 * several points of the frame and before drawing. It creates the knob if none exists, and a press
 * on the base activates that knob. pointerInRoom gives both classes the finger in the room
 * coordinates they are placed in.
 */
#include "player/touch/Steering.h"

#include "player/checkpoint/HeartBankButton.h"
#include "player/touch/SteeringButton.h"
#include "runtime/core/Draw.h"
#include "runtime/core/Reals.h"
#include "runtime/core/World.h"

RT_REGISTER(Steering)

namespace {
constexpr double kFromViewLeft = 80, kFromViewTop = 408;
constexpr double kDepth = -100;
}  // namespace

Steering::Steering() {
  sprite = rt::sprite("spr_Steering");
  depth = kDepth;
}

void Steering::onCreate() {
  // The knob's onCreate looks up a Steering, so a base must exist before the knob is made.
  if (rt::count<SteeringButton>() == 0) rt::create<SteeringButton>(x, y);
}

void Steering::pinToView() {
  const rt::View& view = rt::world().view();
  x = view.x + kFromViewLeft;
  y = view.y + kFromViewTop;
}

void Steering::onBeginFrame() { pinToView(); }
void Steering::onFrame() { pinToView(); }
void Steering::onEndFrame() { pinToView(); }
// And once more as it draws: the view may have moved since (the bag's opening lifts it after the end of frame).
void Steering::onDraw() {
  pinToView();
  drawSelf();
}

void Steering::onTapPressed() {
  SteeringButton* knob = rt::first<SteeringButton>();
  if (player::attackGated() || !knob || !rt::realEq(knob->active, 0)) return;
  knob->active = 1;
  const player::RoomPoint pressed = player::pointerInRoom();
  x = pressed.x;
  y = pressed.y;
}

namespace player {

RoomPoint pointerInRoom() {
  rt::World& world = rt::world();
  // With the view at x 200 and the pointer at 90, the room x is 290.
  return {world.view().x + world.input().pointerX(), world.view().y + world.input().pointerY()};
}

}  // namespace player
