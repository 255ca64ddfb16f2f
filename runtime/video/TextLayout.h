#pragma once
// Where each line of a text block goes: line breaks, word wrap and alignment, independent of any font
// library so the backends share it and tests can measure with a fake.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/video/Video.h"

namespace rt {

struct TextMeasure {
  std::function<double(std::string_view)> width;  // of one line, in pixels
  double lineSkip = 0;                            // the font's distance between line tops
};

struct TextLine {
  std::string text;
  double dx = 0, dy = 0;  // top-left corner relative to the drawing position
  double width = 0;
};

// "#" breaks a line; a positive wrapWidth wraps between words (a word wider than that keeps its own line);
// a positive lineSeparation replaces the font's line skip. halign places each line, valign the whole block.
std::vector<TextLine> layoutText(std::string_view text, double wrapWidth, double lineSeparation, HAlign halign,
                                 VAlign valign, const TextMeasure& measure);

}  // namespace rt
