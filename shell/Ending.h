#pragma once
// The ending screen of r_End: its picture, "THE END ...?" and a line telling whom the medicine has cured, by
// the playthrough; both fade out, and after 701 frames the live slot copy ends and the menu follows, with
// GameMaster kept.
#include <string>

#include "runtime/core/Instance.h"

class Ending : public rt::Instance {
  RT_OBJECT(Ending, rt::Instance)
 public:
  std::string textEnd_E, textEnd_G;
  std::string textEnd_English_0, textEnd_English_1, textEnd_English_2, textEnd_English_3, textEnd_English_4;
  std::string textEnd_German_0, textEnd_German_1, textEnd_German_2, textEnd_German_3, textEnd_German_4;
  double timer = 600;

  static void describe(rt::TypeBuilder<Ending>& t);

  void onCreate() override;
  void onFrame() override;
  void onDraw() override;
};
