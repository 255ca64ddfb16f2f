#pragma once
// The lighter's faint glow, which Zudoz leaves where he walks while the lighter is in his left hand: added onto
// what lies behind it, it stays where it was made, shrinking and fading a little every frame, and is gone after
// the 30 to 45 frames of its life. `leave` makes one as Zudoz does, sized and at one of three depths.
#include "runtime/core/Instance.h"
#include "runtime/core/Room.h"

class ZippoLight : public rt::Instance {
  RT_OBJECT(ZippoLight, rt::Instance)
 public:
  static constexpr double kMadeScale = 0.4;  // the size its maker gives it
  static constexpr double kBelowMaker = 35;  // px under the maker's origin: at his feet
  // Its depths, one drawn at random: behind him, behind every instance but the floors (behind those it would
  // not show), or one nearer than his own, over him.
  static constexpr double kBehindHim = 1.5;
  static constexpr double kBehindAll = rt::kFloorDepth - 1;

  double counterMax = 0;  // its life, frames
  double counter = 0;     // frames left

  static void describe(rt::TypeBuilder<ZippoLight>& t) { RT_FIELDS(t, counterMax, counter); }

  // A glow at the feet of `maker`.
  static ZippoLight& leave(const rt::Instance& maker);

  ZippoLight();
  void onCreate() override;
  void onFrame() override;
};
