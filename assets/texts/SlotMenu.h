#pragma once
// The slot menu's words besides the slot names.
#include "assets/texts/Bilingual.h"

namespace texts {

// Under the name of a slot whose file is there but cannot be read, or cannot be written.
inline constexpr Bilingual kSlotUnreadable = {"save file unreadable", "Spielstand nicht lesbar"};
inline constexpr Bilingual kSlotUnwritable = {"save file cannot be written", "Spielstand nicht speicherbar"};

}  // namespace texts
