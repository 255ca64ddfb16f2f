#pragma once
// The joystick's knob. A finger that holds it (unless a Stopper_Parent stands) takes it, and at each end of
// frame it follows the finger while the finger is within 110 px of the base; let go, or left by the pointer,
// it springs back onto the base. Zudoz steers by where it stands from the base.
#include "runtime/core/Instance.h"

class SteeringButton : public rt::Instance {
  RT_OBJECT(SteeringButton, rt::Instance)
 public:
  double active = 0;  // 1 while a finger holds it
  rt::Handle myAim;   // the base it returns to and measures its reach from
  double maxOff = 110;
  double minOff = 10;  // the dead distance of Zudoz's steering

  static void describe(rt::TypeBuilder<SteeringButton>& t) { RT_FIELDS(t, active, maxOff, minOff); }

  SteeringButton();
  void onCreate() override;
  void onTapHeld() override;
  void onTapReleased() override;
  void onPointerLeft() override;
  void onEndFrame() override;
  void onDraw() override;

 private:
  void follow();
};
