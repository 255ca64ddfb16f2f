#pragma once
// The title picture of the main menu with the version below it. The version sets no text state of its own:
// it shows in whatever font, colour and alignment the drawers before it left.
#include "runtime/core/Instance.h"

class Title : public rt::Instance {
  RT_OBJECT(Title, rt::Instance)
 public:
  Title();
  void onDraw() override;
};
