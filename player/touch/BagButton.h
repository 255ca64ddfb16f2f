#pragma once
// The bag button at the right edge of the view: a tap on it, or the key I, opens the bag or closes it, as a
// tap on Zudoz does.
#include "runtime/core/Instance.h"

class BagButton : public rt::Instance {
  RT_OBJECT(BagButton, rt::Instance)
 public:
  BagButton();
  void onTapReleased() override;
  void onKeyReleased(rt::Key key) override;
  void onDraw() override;
};
