#pragma once
// The light switch, a plate in the floor: while Zudoz stands on it, and for `maxTime` frames after he has
// stepped off, every live tile of the room's fog is held clear; then the fog follows him again, darkening
// wherever he is 200 px or more away. In a room without fog it does nothing, and its timer stays as it is.
#include "runtime/core/Instance.h"

class Zudoz;

class LightSwitch : public rt::Instance {
  RT_OBJECT(LightSwitch, rt::Instance)
 public:
  static constexpr double kHeldFrames = 300;

  double maxTime = kHeldFrames;  // frames the fog stays away once he has left it
  double myTime = 0;             // frames left

  static void describe(rt::TypeBuilder<LightSwitch>& t);

  LightSwitch();
  void onCreate() override;
  void onFrame() override;

 private:
  void steppedOn(Zudoz& zudoz);
};
