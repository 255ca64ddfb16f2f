#include "world/speech/SpeechBubble.h"

#include <cmath>

#include "assets/texts/Speech.h"
#include "runtime/core/Draw.h"
#include "runtime/core/NumberText.h"
#include "runtime/core/Reals.h"
#include "runtime/core/World.h"
#include "world/characters/GateKeeper.h"
#include "world/speech/Dialogue.h"
#include "world/speech/Speakstone.h"

RT_REGISTER(SpeechBubble)

namespace {

constexpr double kRising = 1, kFalling = 2;
constexpr double kRise = 3, kFall = 0.5;
constexpr double kFullAbove = 99, kHeld = 120;  // a page full from above 99 holds from 120 before it fades
constexpr double kEndsBelow = 1;
constexpr double kHurry = 100;
// The page hangs 150 px over the bubble and 75 px to its right; its shadow a pixel lower and to the right.
constexpr double kTextDx = 75, kTextDy = -150, kShadowDx = 76, kShadowDy = -149;
constexpr double kHealthDx = 15, kHealthDy = -50;  // the keeper's health, from the bubble
constexpr double kHeartDx = -10, kHeartDy = -80;   // its heart, from the keeper
constexpr rt::Color kHealthRed{255, 0, 0};
constexpr double kDepth = -40;  // over the room, under the HUD

const std::string kNoPage;

}  // namespace

void SpeechBubble::describe(rt::TypeBuilder<SpeechBubble>& t) {
  RT_FIELDS(t, myText1, myText2, myText3, myTextNumberMax, myTextNumber, myAim, counter, active, yDist);
}

void SpeechBubble::onCreate() {
  myTextNumberMax = 2;
  myTextNumber = 0;
  counter = 0;
  active = kRising;
  yDist = 56;
  depth = kDepth;
}

SpeechBubble& SpeechBubble::make(double x, double y, const rt::Target& speaker, const texts::Speech& speech,
                                 speech::Tongue tongue) {
  SpeechBubble& bubble = *rt::create<SpeechBubble>(x, y);
  bubble.takePages(speech, tongue);
  bubble.myAim = speaker;
  return bubble;
}

void SpeechBubble::takePages(const texts::Speech& speech, speech::Tongue tongue) {
  myText1 = speech::in(speech.page[0], tongue);
  myText2 = speech::in(speech.page[1], tongue);
  myText3 = speech::in(speech.page[2], tongue);
  myTextNumberMax = speech.pages;
}

// Space and Ctrl come before the frame's page timing: a rising page shows at once, a falling one fades sooner.
void SpeechBubble::onKeyPressed(rt::Key key) {
  if (key != rt::Key::Space && key != rt::Key::Ctrl) return;
  if (rt::realEq(active, kRising))
    counter += kHurry;
  else if (rt::realEq(active, kFalling))
    counter -= kHurry;
}

// The counter carries over from page to page: a page hurried away leaves the next one to climb from below 0.
void SpeechBubble::onFrame() {
  if (rt::realEq(active, kRising)) {
    counter += kRise;
    if (counter > kFullAbove) {
      active = kFalling;
      counter = kHeld;
    }
  }
  if (rt::realEq(active, kFalling)) {
    counter -= kFall;
    if (counter < kEndsBelow) {
      myTextNumber += 1;
      if (myTextNumber >= myTextNumberMax) {
        destroy();
        return;
      }
      active = kRising;
    }
  }
}

// Pages past the third have no text.
const std::string& SpeechBubble::page() const {
  if (rt::realEq(myTextNumber, 0)) return myText1;
  if (rt::realEq(myTextNumber, 1)) return myText2;
  if (rt::realEq(myTextNumber, 2)) return myText3;
  return kNoPage;
}

void SpeechBubble::onDraw() {
  if (!myAim.get()) {
    destroy();
    return;
  }
  const rt::TextStyle text{.font = "font_Status", .halign = rt::HAlign::Center};
  rt::TextStyle shadow = text;
  shadow.color = rt::kBlack;
  shadow.opacity = counter / 200;
  rt::drawText(x + kShadowDx, y + kShadowDy, page(), shadow);
  rt::TextStyle lit = text;
  lit.opacity = counter / 100;
  rt::drawText(x + kTextDx, y + kTextDy, page(), lit);
  drawKeeperHealth();
}

// Every bubble of hers shows her health at its own opacity, while she lives.
void SpeechBubble::drawKeeperHealth() const {
  static const rt::Target kKeeper(GateKeeper::typeInfo());
  const GateKeeper* keeper = rt::first<GateKeeper>();
  if (!(myAim == kKeeper) || !keeper) return;
  const double shown = counter / 100;
  rt::drawText(x + kHealthDx, y + kHealthDy, "x" + rt::numberText(std::floor(keeper->myHealth)),
               {.font = "font_Status", .halign = rt::HAlign::Center, .color = kHealthRed, .opacity = shown});
  static const rt::Sprite* heart = rt::sprite("spr_Heart_1");
  rt::drawSprite(heart, 0, keeper->x + kHeartDx, keeper->y + kHeartDy, {.opacity = shown});
}

// Whatever bubble ends, every stone may speak again.
void SpeechBubble::onDestroy() {
  rt::each<Speakstone>([](Speakstone& stone) { stone.myAction = 0; });
}
