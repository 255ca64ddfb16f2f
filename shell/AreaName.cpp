/*
 * Shows an area's name with a banner once touched, fading it in and out before destroying itself.
 * active moves from 0 (waiting) through 1 (rising) to 2 (falling), and counter drives the opacity.
 */
#include "shell/AreaName.h"

#include "player/Zudoz.h"
#include "runtime/assets/Sound.h"
#include "runtime/core/Draw.h"
#include "runtime/core/Reals.h"
#include "runtime/core/World.h"
#include "shell/GameMaster.h"
#include "shell/Letter.h"
#include "shell/PlaySound.h"

RT_REGISTER(AreaName)

namespace {
constexpr double kRise = 2, kFall = 1;
// Rising by 2, counter reaches 100 after 50 frames and jumps to 150. Opacity, counter / 100, then
// stays at 1 or more until counter drops below 100, which holds the name before it fades.
constexpr double kFull = 99, kHold = 150;  // past kFull the counter jumps to kHold, then falls
constexpr rt::Color kShadowColour = rt::kBlack;
}  // namespace

void AreaName::describe(rt::TypeBuilder<AreaName>& t) {
  RT_FIELDS(t, active, areaName, areaNameG, counter, timer).collision(&AreaName::touch);
}

void AreaName::onCreate() {
  sprite = rt::sprite("spr_AreaNameTrigger");
  active = 0;
  areaName = "Deepest Ground";
  areaNameG = "Tiefpunkt";
  counter = 0;
  timer = 30;
}

void AreaName::onFrame() {
  if (rt::realEq(active, 0)) {
    // The wait stands still while a Letter exists, as touch() ignores contact then.
    if (rt::count<Letter>() == 0) timer -= 1;
    if (timer <= 0) {
      destroy();
      return;
    }
  }
  if (rt::realEq(active, 1)) {
    counter += kRise;
    if (counter > kFull) {
      active = 2;
      counter = kHold;
    }
  }
  if (rt::realEq(active, 2)) {
    counter -= kFall;
    if (counter < 1) destroy();
  }
}

void AreaName::touch(Zudoz&) {
  // Lasting contact must not replay the sound or restart the fade.
  if (rt::count<Letter>() > 0 || !rt::realEq(active, 0)) return;
  shell::playSound(rt::Sounds::get("s_AreaName"));
  active = 1;
}

void AreaName::onDraw() {
  if (rt::realEq(active, 0)) return;
  const GameMaster* master = rt::first<GameMaster>();
  const std::string& name = master && rt::realEq(master->language, 1) ? areaNameG : areaName;
  const rt::View& view = rt::world().view();
  const double cx = view.x + rt::View::width / 2;
  // The shadow goes first, one pixel lower, so the name covers it.
  rt::drawText(cx, view.y + 121, name,
               {.font = "f_StageName", .halign = rt::HAlign::Center, .color = kShadowColour, .opacity = counter / 200});
  rt::drawText(cx, view.y + 120, name, {.font = "f_StageName", .halign = rt::HAlign::Center, .opacity = counter / 100});
  static const rt::Sprite* const banner = rt::sprite("spr_AreaName");
  rt::drawSprite(banner, 0, cx, view.y + 135, {.opacity = counter / 100});
}
