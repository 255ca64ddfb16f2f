/*
 * The end-of-frame step waits for Zudoz, then makes the hint's bubble if one is waiting and runs
 * the marker's life down to its end.
 */
#include "world/speech/Attention.h"

#include "player/Zudoz.h"
#include "runtime/core/Draw.h"
#include "runtime/core/Reals.h"
#include "runtime/core/World.h"
#include "world/speech/Dialogue.h"
#include "world/speech/SpeechBubble.h"

RT_REGISTER(Attention)

namespace {

constexpr double kNear = 80;
constexpr double kWaiting = 1, kShown = 2;
constexpr double kLifeStep = 0.25, kFadeFrom = 50;
constexpr double kBubbleAbove = 5;
constexpr double kBubbleStart = -100;  // its page comes up slower than any other
constexpr double kSpacing = 5;
constexpr double kOnTheFloor = 900000;  // over the floor layers, under everything that stands

}  // namespace

void Attention::describe(rt::TypeBuilder<Attention>& t) { RT_FIELDS(t, hasText, myText1, myTextG, feel, counter); }

Attention::Attention() { sprite = rt::sprite("spr_Attention"); }

void Attention::onCreate() {
  // No hint waits at first: whoever supplies the texts must also set this to 1 after creation.
  hasText = 0;
  feel = 0;
  counter = 100;
  frameSpeed = 0.8;
  opacity = 1;
  depth = kOnTheFloor;
}

void Attention::onEndFrame() {
  // `feel` is not cleared here, so the fade goes on even if he walks away.
  if (const Zudoz* z = rt::first<Zudoz>(); z && rt::pointDistance(x, y, z->x, z->y) < kNear) feel = 1;
  if (!rt::realEq(feel, 1)) return;
  if (rt::realEq(hasText, kWaiting)) {
    if (const std::optional<speech::Tongue> tongue = speech::tongue()) {
      SpeechBubble& bubble = *rt::create<SpeechBubble>(x, y - kBubbleAbove);
      bubble.myText1 = *tongue == speech::Tongue::German ? myTextG : myText1;
      bubble.myTextNumberMax = 1;
      bubble.myAim = rt::Target(*this);
      bubble.counter = kBubbleStart;
      bubble.yDist = kSpacing;
    }
    // Marked as shown even when no language matched, so the hint is tried only once.
    hasText = kShown;
  }
  counter -= kLifeStep;
  // At 50 this gives 1, so the fade starts without a jump; at 25 it gives 0.5.
  if (counter <= kFadeFrom) opacity = counter / kFadeFrom;
  if (counter <= 0) destroy();
}
