#pragma once
// A text the game shows, in English and in German. "#" breaks a line.
#include "runtime/core/Reals.h"

namespace texts {

struct Bilingual {
  const char* english;
  const char* german;

  // For `language` of GameMaster: 1 German, anything else English.
  const char* in(double language) const { return rt::realEq(language, 1) ? german : english; }
};

}  // namespace texts
