/*
 * Shows a text in the current language that rises from its spot and removes itself when its
 * counter runs out.
 */
#include "player/hud/CantRest.h"

#include "assets/texts/PlayScreen.h"
#include "runtime/core/Draw.h"
#include "runtime/core/World.h"
#include "shell/GameMaster.h"

RT_REGISTER(CantRest)

namespace {
constexpr double kFront = -1e6;  // over the room
constexpr double kLife = 80;
constexpr double kRiseDirection = 90, kRiseSpeed = 1;
}  // namespace

CantRest::CantRest() { depth = kFront; }

void CantRest::onCreate() {
  counter = kLife;
  direction = kRiseDirection;
  speed = kRiseSpeed;
}

void CantRest::onFrame() {
  counter -= 1;
  // The 80th call takes counter from 1 to 0 and ends the notice.
  if (counter <= 0) destroy();
}

void CantRest::onDraw() {
  rt::drawText(x, y, texts::kCantRest.in(shell::language()),
               {.font = "font3", .halign = rt::HAlign::Center, .color = rt::kWhite});
}
