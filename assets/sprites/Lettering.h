#pragma once
// Capitals and digits drawn as strokes, for the words and numbers that are part of a picture (the death
// picture's lines, the numeral on a heart). The game's running texts are set in its fonts at draw time; these
// letters are painted once, with the sprite, and shaded and outlined like the rest of it.
#include <string_view>

#include "runtime/assets/Painter.h"

namespace lettering {

// Where a line stands relative to the point it is set at.
enum class Align { Left, Centre, Right };

struct Type {
  float capHeight = 12;  // the height of a capital, in pixels
  float weight = 2;      // the width of a stroke
  float tracking = 0;    // extra room between letters, in pixels
};

// The strokes of one line of text (UTF-8: A to Z, Ä, Ö, Ü, 0 to 9 and spaces), the middles of the capitals'
// top strokes at `top`, aligned on `x`; strokes round at their ends and joins. Letters it does not know are
// set as spaces. With `grow`, every stroke is that much wider on each side, the letters where they were: an
// outline, filled before the letters.
rt::Path line(std::string_view text, float x, float top, const Type& type, Align align = Align::Centre, float grow = 0);
// The width the strokes of `text` take.
float width(std::string_view text, const Type& type);

}  // namespace lettering
