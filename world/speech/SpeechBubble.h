#pragma once
// A speech: up to three pages of text over its speaker, each rising into view, standing and fading out again, the
// bubble gone after the last. It draws no balloon, only the page with its shadow (and, over the gate keeper, her
// health). It lives while its speaker does (`myAim`: one instance, or any instance of a type) and knows nothing
// of languages: its speaker fills it right after making it. Space and Ctrl hurry every bubble shown.
//
// Unhurried, a first page from counter 0 ends 272 frames after the bubble was made, and each later page 271
// frames after the one before (a marker's page, from -100, ends in frame 305).
#include <string>

#include "runtime/core/Instance.h"

namespace texts {
struct Speech;
}
namespace speech {
enum class Tongue;
}

class SpeechBubble : public rt::Instance {
  RT_OBJECT(SpeechBubble, rt::Instance)
 public:
  std::string myText1, myText2, myText3;
  double myTextNumberMax = 2;
  double myTextNumber = 0;  // the page shown, from 0
  rt::Target myAim;         // the speaker
  double counter = 0;       // the fade: the text's opacity is counter / 100
  double active = 1;        // 1 rising, 2 falling
  double yDist = 56;        // a spacing some speakers set; nothing reads it

  static void describe(rt::TypeBuilder<SpeechBubble>& t);

  void onCreate() override;
  void onKeyPressed(rt::Key key) override;
  void onFrame() override;
  void onDraw() override;
  void onDestroy() override;

  // A bubble for `speaker` at (x, y), saying `speech` in `tongue`.
  static SpeechBubble& make(double x, double y, const rt::Target& speaker, const texts::Speech& speech,
                            speech::Tongue tongue);
  // Takes the pages of `speech` in `tongue` and their number.
  void takePages(const texts::Speech& speech, speech::Tongue tongue);

 private:
  const std::string& page() const;
  void drawKeeperHealth() const;
};
