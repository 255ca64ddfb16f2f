/*
 * Settles what is said: in which language, from which row for a given count, and which entry of a
 * nested choice.
 */
#include "world/speech/Dialogue.h"

#include <cmath>
#include <cstdint>

#include "runtime/core/Reals.h"
#include "runtime/core/World.h"
#include "shell/GameMaster.h"

namespace speech {

// Without a GameMaster it is English; a language other than 0 or 1 gives no tongue, so callers
// must test the result.
std::optional<Tongue> tongue() {
  const GameMaster* master = rt::first<GameMaster>();
  const double language = master ? master->language : 0;
  if (rt::realEq(language, 0)) return Tongue::English;
  if (rt::realEq(language, 1)) return Tongue::German;
  return std::nullopt;
}

const char* in(const texts::Bilingual& text, Tongue t) { return t == Tongue::German ? text.german : text.english; }

const texts::DialogueRow* rowFor(std::span<const texts::DialogueRow> table, double count) {
  // Whole counts only: 2.5 finds no row even where one runs from 2 to 3.
  if (!std::isfinite(count) || count != std::floor(count)) return nullptr;
  for (const texts::DialogueRow& row : table)
    if (row.from <= count && count <= row.to) return &row;
  return nullptr;
}

// Draws once at each level until it reaches an entry with nothing under it; the result refers to
// the given data and is not a copy.
const texts::Choice& pick(const texts::Choice& choice) {
  if (choice.among.empty()) return choice;
  const auto last = static_cast<std::int64_t>(choice.among.size()) - 1;
  return pick(choice.among[static_cast<std::size_t>(rt::world().random().whole(0, last))]);
}

}  // namespace speech
