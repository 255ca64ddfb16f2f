#pragma once
// The text style the shell's screens write with: an opacity, and for paragraphs a wrap width and line distance.
#include "runtime/core/Draw.h"

namespace shell {

inline rt::TextStyle textStyle(double opacity, double wrapWidth = -1, double lineSeparation = -1) {
  rt::TextStyle style;
  style.opacity = opacity;
  style.wrapWidth = wrapWidth;
  style.lineSeparation = lineSeparation;
  return style;
}

}  // namespace shell
