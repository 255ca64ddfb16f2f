#pragma once
// The heart: health, money and the price of a level at once, so it is the one shape every heart of the game
// is painted from: the HUD's row, the loose hearts on the floor, the bank and the level-up.
#include "runtime/assets/Painter.h"

namespace hearts {

// A heart, point down, `r` from its middle to either side; it stands 1.8 r tall, centred on (cx, cy).
rt::Path shape(float cx, float cy, float r);

// Paints the heart `shape(cx, cy, r)` in crimson, lit from the top-left with a glint on its left lobe, and
// returns its mask. `warmth` (0 to 1) turns its light toward gold, for the hearts that are worth more.
rt::Coverage paint(rt::Canvas& canvas, float cx, float cy, float r, float warmth = 0);

}  // namespace hearts
