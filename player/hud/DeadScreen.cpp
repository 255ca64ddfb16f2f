/*
 * Covers the view and fades a picture in and out over it while a timer runs. Each end of frame
 * advances the timer and the fade; drawing only reads the result.
 */
#include "player/hud/DeadScreen.h"

#include "runtime/core/Draw.h"
#include "runtime/core/Reals.h"
#include "runtime/core/World.h"
#include "shell/GameMaster.h"

RT_REGISTER(DeadScreen)

namespace {
constexpr double kFront = -1e7;  // over the whole room
constexpr double kLifetime = 140;
constexpr double kFadeIn = 1 / 1.2, kFadeOut = 3;  // in fade units
constexpr double kCoverReach = 3, kCoverScale = 11;
constexpr int kEnglish = 0, kGerman = 1;
}  // namespace

DeadScreen::DeadScreen() { depth = kFront; }

void DeadScreen::onEndFrame() {
  myTimer += myTimerAdd;
  if (myTimer > kLifetime) {
    destroy();
    return;
  }
  if (rt::realEq(myStep, 0) && alpha < 1) alpha += alphaAdd * kFadeIn;
  // Flips in the same pass that brings alpha to 1, so the fade-out starts at once, 3.6 times as
  // fast as the fade-in.
  if (alpha >= 1) myStep = 1;
  if (rt::realEq(myStep, 1) && alpha > 0) alpha -= alphaAdd * kFadeOut;
}

void DeadScreen::onDraw() {
  static const rt::Sprite* const cover = rt::sprite("spr_DieBlacker");
  static const rt::Sprite* const picture = rt::sprite("spr_YouDie");
  const rt::View& view = rt::world().view();
  // Drawn without alpha: only the picture fades, the cover does not.
  rt::drawSprite(cover, 0, view.x - kCoverReach, view.y - kCoverReach, {.xScale = kCoverScale, .yScale = kCoverScale});
  const int language = rt::realEq(shell::language(), 1) ? kGerman : kEnglish;
  rt::drawSprite(picture, language, view.x + rt::View::width / 2, view.y + rt::View::height / 2, {.opacity = alpha});
}
