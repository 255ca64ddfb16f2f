#pragma once
// A crimson spark of soul fire, drawn added. A short one (a life below 50 frames) is what a lit Soulfire
// sends up: it drifts upward as it shrinks and fades. A long one is what a room places, or what a long one
// leaves when it ends: it sinks, is pulled back toward the room's first Soulfire now and then, fades and
// shrinks with its life, and at its end, with a chance of 1 in 3, starts a new one 800 px higher.
#include <string>

#include "runtime/core/Instance.h"

namespace player {
// What every spark of soul fire starts with: its crimson, and a life of 400 to 600 frames.
inline constexpr rt::Color kSoulCrimson = rt::Color::rgb(0xCF0E34);
inline constexpr int kSparkLifeMin = 400, kSparkLifeMax = 600;
}  // namespace player

class EnergyDrop : public rt::Instance {
  RT_OBJECT(EnergyDrop, rt::Instance)
 public:
  double myTime = 0;     // frames left; its maker may set another life right after making it
  double myTimeMax = 0;  // the life it started with
  double myDir = 270;    // the middle of the directions its drift takes
  std::string myAim;     // the type whose first instance a long spark is pulled toward

  static void describe(rt::TypeBuilder<EnergyDrop>& t) { RT_FIELDS(t, myTime, myTimeMax, myDir, myAim); }

  EnergyDrop();
  void onCreate() override;
  void onFrame() override;
};
