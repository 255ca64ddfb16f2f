#pragma once
// What the pictures of the Jels, their nest and their gadgets share: wet, half-clear jelly lit from the top-left,
// in the colours of its kind, with the bubbles caught in it and the eyes looking out of it.
#include "runtime/assets/Painter.h"

namespace jelly {

struct Colours {
  rt::Argb top, bottom;  // from the crown to the foot
  rt::Argb shade;        // where it turns away and meets the floor
  rt::Argb core;         // the denser heart that shows through
};

// The green of the plain Jels, their nest, their gel and its mines.
extern const Colours kGreen;

// Fills `shape` (whose crown is at `top` and foot at `floor`) as jelly at `alpha`: the gradient, the dark tone
// at its foot, soft volume and a glint at `glint`. Returns its mask.
rt::Coverage body(rt::Canvas& canvas, const rt::Path& shape, const Colours& c, float top, float floor, float alpha,
                  rt::Point glint, float glintRadius);

// The denser heart inside it: a soft blob of the core colour, kept within `within`.
void core(rt::Canvas& canvas, const rt::Coverage& within, const Colours& c, rt::Point at, float rx, float ry);

// `count` small bubbles within the ellipse about `c`, kept inside `within`.
void bubbles(rt::Canvas& canvas, const rt::Coverage& within, rt::Dice& dice, int count, rt::Point c, float rx,
             float ry);

// An eye of radius r: its white, the pupil looking `look` px to the side, and a glint.
void eye(rt::Canvas& canvas, rt::Point c, float r, float look);

}  // namespace jelly
