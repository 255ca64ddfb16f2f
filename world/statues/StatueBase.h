#pragma once
// The oath statue: a plinth of one of the five elements (`indi`: 0 Fire, 1 Water, 2 Earth, 3 Air, 4 Life) with
// the element's figure, God, on top. Any frame of a sword on it swears that element's oath: the affinities and oath
// flags of the active slot change by the oath table (StatueBase.cpp), are read back into Zudoz at once, and the
// swing ends. Swearing the oath one holds changes nothing. With no slot in play only the swing ends.
#include "runtime/core/Instance.h"

class Sword;

class StatueBase : public rt::Instance {
  RT_OBJECT(StatueBase, rt::Instance)
 public:
  double indi = 0;   // the element
  double fresh = 0;  // 1 once its figure stands on it

  static void describe(rt::TypeBuilder<StatueBase>& t);

  StatueBase();
  void onCreate() override;
  void onFrame() override;

 private:
  void struck(Sword& sword);

  rt::Handle god_;
};

// The figure of a statue's element, its sub-image the element; the statue keeps it drawn over itself.
class God : public rt::Instance {
  RT_OBJECT(God, rt::Instance)
 public:
  God();
};
