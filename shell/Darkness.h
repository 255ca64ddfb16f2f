#pragma once
// The two black covers of a room change, one family: LevelSwitchDarkness darkens the screen once an exit is
// touched and, when it is dark, changes to the destination of the active exit nearest to Zudoz;
// StartUpDarkness, placed in rooms, lifts a black cover as the room starts. Both sit at the view's centre and
// are drawn twice: in the room by the default drawing, and over everything on the overlay layer.
#include "runtime/core/Instance.h"

struct DarknessConstants {
  double opacity;  // at creation
  double reducer;  // what every frame adds to the opacity (LevelSwitchDarkness) or takes from it (StartUpDarkness)
};

class Darkness : public rt::Instance {
 public:
  double reducer = 0;

  void onCreate() override;
  void onDrawOverlayEnd() override;

 protected:
  explicit Darkness(const DarknessConstants& k) : k_(k) {}
  void centreOnView();

 private:
  const DarknessConstants& k_;
};

class LevelSwitchDarkness final : public Darkness {
  RT_OBJECT(LevelSwitchDarkness, rt::Instance)
 public:
  static void describe(rt::TypeBuilder<LevelSwitchDarkness>& t) { t.field("reducer", &LevelSwitchDarkness::reducer); }

  LevelSwitchDarkness();
  void onFrame() override;

  // Whether the screen was already black when this frame began: exits add no more fades then, so that fades
  // cannot pile up while the nearest exit is not an active one.
  bool wasBlack() const { return wasBlack_; }

 private:
  bool wasBlack_ = false;
};

class StartUpDarkness final : public Darkness {
  RT_OBJECT(StartUpDarkness, rt::Instance)
 public:
  static void describe(rt::TypeBuilder<StartUpDarkness>& t) { t.field("reducer", &StartUpDarkness::reducer); }

  StartUpDarkness();
  void onFrame() override;
};
