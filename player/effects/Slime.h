#pragma once
// Slime splashes, made where an enemy is struck or dies and where a trap hurts one: Slime_small bursts up in
// front of it, Slime_medium splats onto the floor. They are one family, the rows of SlimeSplash's table: each
// plays its picture once, lingers, fades and is gone.
#include "runtime/core/Instance.h"
#include "runtime/core/Type.h"

// What one splash differs in: its row of the family's table.
struct SlimeRow {
  const char* sprite;
  double life;      // frames
  bool onTheFloor;  // on the floor under everyone, or in front of the one struck
};

class SlimeSplash : public rt::Instance {
  RT_OBJECT(SlimeSplash, rt::Instance)
 public:
  double counter = 0;  // frames of life left

  static void describe(rt::TypeBuilder<SlimeSplash>& t) { RT_FIELDS(t, counter); }

  void onCreate() override;
  void onFrame() override;

 protected:
  explicit SlimeSplash(const SlimeRow& row) : row_(row) {}

 private:
  const SlimeRow& row_;
};

class Slime_small final : public SlimeSplash {
  RT_OBJECT(Slime_small, SlimeSplash)
 public:
  Slime_small();
};

class Slime_medium final : public SlimeSplash {
  RT_OBJECT(Slime_medium, SlimeSplash)
 public:
  Slime_medium();
};
