/*
 * Draws the title's sprite, then a version text offset from its position.
 */
#include "shell/Title.h"

#include "runtime/core/Draw.h"

RT_REGISTER(Title)

Title::Title() { sprite = rt::sprite("spr_Title"); }

void Title::onDraw() {
  drawSelf();
  rt::drawText(x + 20, y + 90, "V1.1.11", {.font = "f_StageName"});
}
