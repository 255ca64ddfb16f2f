#pragma once
// The speaking stone: up to three pages in each language, which the room gives it, spoken on a talk or on the hit
// frame of a sword (which the stone stops). It speaks on the first interaction after it was made and after every
// end of a bubble in the room; those in between only count. Its bubbles last while `myAim` lives: the stone
// itself, or the Speakstone type (any stone). Sub-image 0 is a stone of the desert, 4 one of the halls below.
#include <string>

#include "runtime/core/Instance.h"

class Action;
class Sword;

class Speakstone : public rt::Instance {
  RT_OBJECT(Speakstone, rt::Instance)
 public:
  std::string myText1, myText2, myText3;
  std::string myText1G, myText2G, myText3G;
  double myTextNumberMax = 1;
  rt::Target myAim;
  double myAction = 0;  // talks and strikes since it was made or a bubble last ended

  static void describe(rt::TypeBuilder<Speakstone>& t);

  Speakstone();
  void onCreate() override;
  void onFrame() override;

 private:
  void talk(Action& paw);
  void struck(Sword& sword);
  void interact();
  void speak() const;
};
