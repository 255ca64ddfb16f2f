#pragma once
// The slot menu's words besides the slot names.
#include "assets/texts/Bilingual.h"

namespace texts {

// Under the name of a slot whose file is there but cannot be read.
inline constexpr Bilingual kSlotUnreadable = {"save file unreadable", "Spielstand nicht lesbar"};

}  // namespace texts
