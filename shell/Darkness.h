#pragma once
// The two black covers of a room change, one family, the rows of Darkness's table: LevelSwitchDarkness darkens
// the screen once an exit is touched and, when it is dark, changes to the destination of the active exit nearest
// to Zudoz; StartUpDarkness, placed in rooms, lifts a black cover as the room starts. Both sit at the view's centre and
// are drawn twice: in the room by the default drawing, and over everything on the overlay layer.
#include "runtime/core/Instance.h"

// What one cover differs in: its row of the family's table.
struct DarknessRow {
  double opacity;  // at creation
  double reducer;  // what every frame adds to the opacity (LevelSwitchDarkness) or takes from it (StartUpDarkness)
};

class Darkness : public rt::Instance {
  RT_OBJECT(Darkness, rt::Instance)
 public:
  double reducer = 0;

  static void describe(rt::TypeBuilder<Darkness>& t) { RT_FIELDS(t, reducer); }

  void onCreate() override;
  void onDrawOverlayEnd() override;

 protected:
  explicit Darkness(const DarknessRow& row) : row_(row) {}
  void centreOnView();

 private:
  const DarknessRow& row_;
};

class LevelSwitchDarkness final : public Darkness {
  RT_OBJECT(LevelSwitchDarkness, Darkness)
 public:
  LevelSwitchDarkness();
  void onFrame() override;

  // Whether the screen was already black when this frame began: exits add no more fades then, so that fades
  // cannot pile up while the nearest exit is not an active one.
  bool wasBlack() const { return wasBlack_; }

 private:
  bool wasBlack_ = false;
};

class StartUpDarkness final : public Darkness {
  RT_OBJECT(StartUpDarkness, Darkness)
 public:
  StartUpDarkness();
  void onFrame() override;
};
