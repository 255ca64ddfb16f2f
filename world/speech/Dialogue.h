#pragma once
// What every speaker shares: the language it speaks in, the row of a dialogue table a count falls on, and the
// pick among what it may say.
#include <optional>
#include <span>

#include "assets/texts/Speech.h"

namespace speech {

enum class Tongue { English, German };

// The language of GameMaster's `language`: 0 English, 1 German (English without a controller). Any other value
// (an edited slot file) is none, and a speaker with texts in both then says nothing.
std::optional<Tongue> tongue();
const char* in(const texts::Bilingual& text, Tongue t);

// The first row of `table` that holds `count`; nullptr for a count no row holds, and for one that is not a whole
// number (fractional, or not finite: an interaction count may start from an edited slot file).
const texts::DialogueRow* rowFor(std::span<const texts::DialogueRow> table, double count);

// One pick down the choices, each even, with the world's random numbers.
const texts::Choice& pick(const texts::Choice& choice);

}  // namespace speech
