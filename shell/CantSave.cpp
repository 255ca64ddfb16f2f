/*
 * Counts a notice down frame by frame and draws it as a see-through black band with white text in
 * the current language.
 */
#include "shell/CantSave.h"

#include "assets/texts/PlayScreen.h"
#include "runtime/core/Draw.h"
#include "runtime/core/World.h"
#include "shell/GameMaster.h"
#include "shell/RoomChange.h"

RT_REGISTER(CantSave)

namespace {
constexpr double kBandTop = 52, kBandBottom = 106;  // below the hearts and the stamina bar
constexpr double kBandOpacity = 0.7;
constexpr double kTextY = 79;
}  // namespace

void CantSave::onFrame() {
  counter -= 1;
  // The notice persists across rooms, so it must end itself on reaching the menu.
  if (counter <= 0 || shell::inMenu()) destroy();
}

void CantSave::onDrawOverlay() {
  rt::fillRect(0, kBandTop, rt::View::width, kBandBottom, rt::kBlack, kBandOpacity);
  rt::drawText(rt::View::width / 2, kTextY, texts::kCantSave.in(shell::language()),
               {.font = "font3", .halign = rt::HAlign::Center, .valign = rt::VAlign::Middle, .color = rt::kWhite});
}
