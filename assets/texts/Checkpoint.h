#pragma once
// The texts round the Soulfire's menu: the heart bank's balance and the next level's cost, the bank's two
// buttons, the level-up toggle and the four values a level raises; and the return bell's label in the bag.
#include "assets/texts/Bilingual.h"

namespace texts {

inline constexpr Bilingual kBankBalance = {"Store", "Tresor"};
inline constexpr Bilingual kLevelCost = {"Level Up", "Level Up"};
inline constexpr Bilingual kGiveHearts = {"Give", "Einzahlen"};
inline constexpr Bilingual kRegainHearts = {"Regain", "Abheben"};
inline constexpr Bilingual kLevelPlus = {"Level+", "Anstieg"};

inline constexpr Bilingual kPower = {"Power", "Kraft"};
inline constexpr Bilingual kDefense = {"Defense", "Abwehr"};
inline constexpr Bilingual kSpeed = {"Speed", "Hast"};
inline constexpr Bilingual kSkill = {"Skill", "Geschick"};

inline constexpr Bilingual kBell = {"Bell", "Glocke"};

}  // namespace texts
