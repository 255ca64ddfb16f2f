#pragma once
// The tutorial marker: a glowing sign on the floor that shows its one hint, once, when Zudoz first comes within
// 80 px, and then fades away for good: 400 ends of frame from that one, the last 200 fading. The room gives it its
// hint in both languages; without one it only fades.
#include <string>

#include "runtime/core/Instance.h"

class Attention : public rt::Instance {
  RT_OBJECT(Attention, rt::Instance)
 public:
  double hasText = 0;  // 1: a hint waits to be shown; 2: shown
  std::string myText1, myTextG;
  double feel = 0;       // 1 once Zudoz has come near
  double counter = 100;  // life left once he has, and the fade

  static void describe(rt::TypeBuilder<Attention>& t);

  Attention();
  void onCreate() override;
  void onEndFrame() override;
};
