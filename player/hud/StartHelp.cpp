/*
 * Draws two centred labels on the overlay, reading the language again at each draw, so a changed
 * language shows at once.
 */
#include "player/hud/StartHelp.h"

#include "assets/texts/PlayScreen.h"
#include "player/hud/otherCam.h"
#include "runtime/core/Draw.h"
#include "runtime/core/World.h"
#include "shell/GameMaster.h"
#include "shell/Letter.h"
#include "shell/RoomChange.h"

RT_REGISTER(StartHelp)

namespace {
// The x values match the two hand slots otherCam draws at y 410, so a slot moved there needs its
// label moved here.
constexpr double kLeftSlotX = 630, kRightSlotX = 745, kLabelY = 400;
}  // namespace

StartHelp::StartHelp() { depth = otherCam::kDepth - 1; }

void StartHelp::onDrawOverlay() {
  if (rt::world().roomIndex() != shell::kDesertRoom || rt::count<Letter>() > 0) return;
  const double language = shell::language();
  const rt::TextStyle label{.font = "font_Status", .halign = rt::HAlign::Center, .color = rt::kWhite};
  rt::drawText(kLeftSlotX, kLabelY, texts::kLeftHand.in(language), label);
  rt::drawText(kRightSlotX, kLabelY, texts::kRightHand.in(language), label);
}
