/*
 * Turns talks and sword hits into speech: both collision handlers end in interact, which counts in
 * myAction and calls speak when the count reaches 1. speak builds a SpeechBubble, whose onDestroy
 * sets myAction of every stone back to 0 and so lets them speak again.
 */
#include "world/speech/Speakstone.h"

#include "player/hitboxes/Action.h"
#include "player/hitboxes/Sword.h"
#include "runtime/core/Draw.h"
#include "runtime/core/Reals.h"
#include "runtime/core/World.h"
#include "world/scenery/YSort.h"
#include "world/speech/Dialogue.h"
#include "world/speech/SpeechBubble.h"

RT_REGISTER(Speakstone)

namespace {

// An English page stands 10 px lower than a German one.
constexpr double kEnglishAbove = 30, kGermanAbove = 40;
constexpr double kSpacing = 30;

}  // namespace

void Speakstone::describe(rt::TypeBuilder<Speakstone>& t) {
  RT_FIELDS(t, myText1, myText2, myText3, myText1G, myText2G, myText3G, myTextNumberMax, myAim, myAction)
      .collision(&Speakstone::talk)
      .collision(&Speakstone::struck);
}

Speakstone::Speakstone() {
  sprite = rt::sprite("spr_Speakstone");
  solid = true;
}

void Speakstone::onCreate() {
  myTextNumberMax = 1;
  myAction = 0;
  frameIndex = 0;
  frameSpeed = 0;
  depth = scenery::kBehindBase - y;
}

void Speakstone::onFrame() { scenery::ySort(*this, scenery::kStandingFigure, 0); }

void Speakstone::talk(Action&) { interact(); }

void Speakstone::struck(Sword& sword) {
  if (!sword.onHitFrame()) return;
  interact();
  sword.destroy();
}

void Speakstone::interact() {
  myAction += 1;
  // Talks during a bubble raise the count to 2, 3, 4 in silence; its end sets 0, and the next talk
  // makes 1.
  if (rt::realEq(myAction, 1)) speak();
}

void Speakstone::speak() const {
  const std::optional<speech::Tongue> tongue = speech::tongue();
  // No bubble is made here, so the count stays up until some other bubble ends.
  if (!tongue) return;
  const bool german = *tongue == speech::Tongue::German;
  SpeechBubble& bubble = *rt::create<SpeechBubble>(x, y - (german ? kGermanAbove : kEnglishAbove));
  // Filled after create, since the bubble's onCreate sets the page number to 2 and yDist to 56.
  bubble.myText1 = german ? myText1G : myText1;
  bubble.myText2 = german ? myText2G : myText2;
  bubble.myText3 = german ? myText3G : myText3;
  bubble.myTextNumberMax = myTextNumberMax;
  bubble.myAim = myAim;
  bubble.yDist = kSpacing;
}
