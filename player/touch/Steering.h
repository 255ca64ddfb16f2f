#pragma once
// The joystick's base, pinned to the lower left of the view; it makes the knob. A press that starts on it
// takes the knob (unless the attack gate stands) and, for the rest of that frame, puts the base under the
// finger.
#include "runtime/core/Instance.h"

class Steering : public rt::Instance {
  RT_OBJECT(Steering, rt::Instance)
 public:
  Steering();
  void onCreate() override;
  void onBeginFrame() override;
  void onFrame() override;
  void onEndFrame() override;
  void onDraw() override;
  void onTapPressed() override;

 private:
  void pinToView();
};

namespace player {

// Where the pointer is in the room: its screen position over the view.
struct RoomPoint {
  double x, y;
};
RoomPoint pointerInRoom();

}  // namespace player
