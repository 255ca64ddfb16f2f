#pragma once
// How a room gives a placed speaker its words without copying them into the room file: the set-up step
// "text KEY" (rooms/Setup.h) hands it the placed text of that key (assets/texts/PlacedTexts.h). A Speakstone takes
// the pages in both languages and their number, an Attention its one-page hint (and waits to show it), a
// SpeechBubble the English pages and their number.
#include <string>

#include "runtime/core/Instance.h"

namespace texts {
struct Speech;
}

namespace speech {

// What keeps a placed object of `type` from taking `text`; empty when it takes it.
std::string textProblem(const rt::TypeInfo& type, const texts::Speech& text);
// Gives `inst` the text's pages, as far as its type takes them.
void giveText(rt::Instance& inst, const texts::Speech& text);

}  // namespace speech
