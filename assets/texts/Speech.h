#pragma once
// What the people and stones of the world say: speeches of one to three pages in English and German, the picks of
// speakers who may say one of several things, and the dialogue tables of those who answer by how often they have
// been spoken to. "#" breaks a line; a page may begin with line breaks, which set a short text lower, nearer its
// speaker. Every page must fit a speech bubble: a few short lines.
#include <span>

#include "assets/texts/Bilingual.h"

namespace texts {

inline constexpr int kMostPages = 3;

// One speech: its pages, those beyond `pages` empty.
struct Speech {
  int pages;
  Bilingual page[kMostPages];
};

constexpr Speech say(const char* english, const char* german) { return {1, {{english, german}, {"", ""}, {"", ""}}}; }
constexpr Speech say(Bilingual first, Bilingual second) { return {2, {first, second, {"", ""}}}; }
constexpr Speech say(Bilingual first, Bilingual second, Bilingual third) { return {3, {first, second, third}}; }

// What a speaker says: a speech, or an even pick among choices (which may pick again).
struct Choice {
  Speech speech = {};
  std::span<const Choice> among = {};
  bool coughing = false;  // the line a cough goes with (DialogueRow::coughInEnglish)
};

// The voice a line is said in, played with it.
enum class Voice { None, MagicFormula, Cough, Dying };

// A row of a dialogue table: what is said at the counts `from` to `to`, both whole and included. A table is read
// from its top: the first row that holds a count is the one said.
struct DialogueRow {
  double from, to;
  Choice says;
  Voice voice = Voice::None;
  bool coughInEnglish = false;  // in English the voice plays only with a coughing line; in German with every one
};

}  // namespace texts
