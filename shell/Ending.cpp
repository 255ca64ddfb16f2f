/*
 * Copies the heading and the lines in both languages at creation, then counts one timer down. That
 * timer sets the opacity of both texts and the moment of leaving, while language and line are
 * chosen anew at each drawing from GameMaster.
 */
#include "shell/Ending.h"

#include <algorithm>
#include <cmath>

#include "assets/texts/Ending.h"
#include "runtime/core/Draw.h"
#include "runtime/core/Reals.h"
#include "runtime/core/World.h"
#include "shell/GameMaster.h"
#include "shell/RoomChange.h"
#include "shell/SaveG_Button.h"

RT_REGISTER(Ending)

namespace {

constexpr double kTimer = 600, kLast = -100;
constexpr double kHeadingX = 56, kHeadingY = 94, kLineX = 400, kLineY = 450;

}  // namespace

void Ending::describe(rt::TypeBuilder<Ending>& t) {
  RT_FIELDS(t, textEnd_E, textEnd_G, textEnd_English_0, textEnd_English_1, textEnd_English_2, textEnd_English_3,
            textEnd_English_4, textEnd_German_0, textEnd_German_1, textEnd_German_2, textEnd_German_3, textEnd_German_4,
            timer);
}

void Ending::onCreate() {
  sprite = rt::sprite("spr_Ending");
  textEnd_E = texts::kEndingHeading.english;
  textEnd_G = texts::kEndingHeading.german;
  std::string* english[] = {&textEnd_English_0, &textEnd_English_1, &textEnd_English_2, &textEnd_English_3,
                            &textEnd_English_4};
  std::string* german[] = {&textEnd_German_0, &textEnd_German_1, &textEnd_German_2, &textEnd_German_3,
                           &textEnd_German_4};
  // The table's length drives the loop, so it may hold five lines at most; a sixth would index
  // past the pointer arrays.
  for (size_t i = 0; i < std::size(texts::kEndingLines); ++i) {
    *english[i] = texts::kEndingLines[i].english;
    *german[i] = texts::kEndingLines[i].german;
  }
  timer = kTimer;
}

void Ending::onFrame() {
  timer -= 1;
  // From 600, the first value below -100 is -101, reached in the 701st frame.
  if (timer < kLast) {
    rt::each<SlotButton>([](SlotButton& b) { b.destroy(); });
    shell::goToMenu();
  }
}

void Ending::onDraw() {
  drawSelf();
  const GameMaster* master = rt::first<GameMaster>();
  const double playthrough = master ? master->myPlaythrough : 0;
  if (!(playthrough > 1)) return;
  // Playthrough 2 tells of the first cure; from 6 on everyone is well.
  const int line = static_cast<int>(std::clamp(std::ceil(playthrough) - 2, 0.0, 4.0));
  const bool german = rt::realEq(master->language, 1);
  const std::string* englishLines[] = {&textEnd_English_0, &textEnd_English_1, &textEnd_English_2, &textEnd_English_3,
                                       &textEnd_English_4};
  const std::string* germanLines[] = {&textEnd_German_0, &textEnd_German_1, &textEnd_German_2, &textEnd_German_3,
                                      &textEnd_German_4};
  const rt::View& view = rt::world().view();
  // The heading starts to fade at timer 200, the line at 100; both reach zero opacity at 0.
  rt::drawText(view.x + kHeadingX, view.y + kHeadingY, german ? textEnd_G : textEnd_E,
               {.font = "f_StageName", .color = rt::kBlack, .opacity = timer / 200});
  rt::drawText(view.x + kLineX, view.y + kLineY, german ? *germanLines[line] : *englishLines[line],
               {.font = "font_Intro", .halign = rt::HAlign::Center, .opacity = timer / 100});
}
