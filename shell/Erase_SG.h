#pragma once
// The erase button beside a slot in use: a tap writes the erase record into the file of its `place` at
// once, without a question. Beside an empty slot it removes itself.
#include "runtime/core/Instance.h"

class Erase_SG : public rt::Instance {
  RT_OBJECT(Erase_SG, rt::Instance)
 public:
  double place = 1;  // the slot it erases

  static void describe(rt::TypeBuilder<Erase_SG>& t) { RT_FIELDS(t, place); }

  Erase_SG();
  void onFrame() override;
  void onTapReleased() override;
};
