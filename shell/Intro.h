#pragma once
// The intro of a new game: Intro shows five illustrated story pages, each fading in and out, with the intro
// music; IntroSwap is a tap area that skips the rest. Both end the intro the same way: the slot's playthrough
// and letter counter go to GameMaster, and the journey begins in r_Desert.
#include <string>

#include "runtime/core/Instance.h"

class Intro : public rt::Instance {
  RT_OBJECT(Intro, rt::Instance)
 public:
  double active = 1;  // 1 while the page's counter rises, 2 while it falls
  double myTextNumberMax = 5;
  double myTextNumber = 0;  // the page showing, from 0
  std::string myText1, myText2, myText3, myText4, myText5;
  double counter = 0;  // the page's opacity in hundredths
  double sc = 0;       // frames counted since creation, up to 61

  static void describe(rt::TypeBuilder<Intro>& t);

  void onCreate() override;
  void onFrame() override;
  void onDraw() override;

 private:
  const std::string* page() const;  // the text of the page showing; none past the last
};

class IntroSwap : public rt::Instance {
  RT_OBJECT(IntroSwap, rt::Instance)
 public:
  void onCreate() override;
  void onTapReleased() override;
};

namespace shell {

void endIntro();

}  // namespace shell
