#pragma once
// The texts of the bag: its three tabs, the character sheet's level, the names of what a hand can hold, and
// the titles of the map pages, which have one form in both languages.
#include <string>

#include "assets/texts/Bilingual.h"

namespace texts {

inline constexpr Bilingual kCharacterTab = {"Character", "Gestalt"};
inline constexpr Bilingual kWeaponsTab = {"Weapons", "Inventar"};
inline constexpr Bilingual kItemsTab = {"Items", "Beutel"};
inline constexpr Bilingual kLoveLevel = {"LOVELEVEL", "HERZLEVEL"};

// The left hand's choices.
inline constexpr Bilingual kLeftPaw = {"Left Paw", "Linke Pfote"};
inline constexpr Bilingual kLighter = {"Lighter", "Feuerzeug"};
inline constexpr Bilingual kBoomerang = {"Boomerang", "Bumerang"};
inline constexpr Bilingual kFueltank = {"Fueltank", "Kanister"};
inline constexpr Bilingual kSaltbomb = {"Saltbomb", "Erzbombe"};
inline constexpr Bilingual kPistol = {"Pistol", "Pistole"};
// The right hand's choices.
inline constexpr Bilingual kRightPaw = {"Right Paw", "Rechte Pfote"};
inline constexpr Bilingual kHammer = {"Hammer", "Hammer"};
inline constexpr Bilingual kSword = {"Sword", "Schwert"};
inline constexpr Bilingual kSpear = {"Spear", "Speer"};
inline constexpr Bilingual kBow = {"Bow", "Bogen"};
inline constexpr Bilingual kStaff = {"Staff", "Stab"};

// The map pages' titles by page; the last page has none. Kept as strings, as the page draws its title every
// frame it shows.
inline const std::string kMapTitles[] = {
    "Desert and Deepest Spot",
    "Primordial Soup Halls",
    "Cruel Courtyard",
    "Old Runaway",
    "Ruins of Older",
    "Understone Path",
    "Old Gardenways",
    "Mistwoods",
    "Sunken Cells",
    "Ivory Halls",
    "",
};

}  // namespace texts
