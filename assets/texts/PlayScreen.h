#pragma once
// The texts of the play screen: the area names the HUD shows in its corner, the labels of the two hand slots
// at the start of the journey, the notice that the player cannot rest near danger, and the one that his slot
// cannot be saved.
#include <string_view>

#include "assets/texts/Bilingual.h"

namespace texts {

struct AreaName {
  const char* room;
  Bilingual name;
};

inline constexpr AreaName kAreaNames[] = {
    {"r_Desert", {"Northern End of Magad-Basin", "Nordende des Magadbeckens"}},
    {"r_Desert2", {"Northern End of Magad-Basin", "Nordende des Magadbeckens"}},
    {"r_Desert3", {"Way to Stonepath", "Zugang zum Steinpfad"}},
    {"r_Desert_Climb", {"Through the Desert", "Rückweg durch die Wüste"}},
    {"r_Desert_View", {"Outlook", "Ausguck"}},
    {"r_basement", {"Deepest Spot", "Tiefpunkt"}},
    {"r_DS_BackDoor", {"Gardendoor", "Gartentür"}},
    {"r_PSH_Entrance", {"Primordial Soup Halls - Entrance", "Urschleimhallen - Eingang"}},
    {"r_TestRoom", {"Primordial Soup Halls", "Urschleimhallen"}},
};
inline constexpr Bilingual kNamelessPlace = {"Nameless Place", "Namenloser Ort"};

// The name of the area a room belongs to.
inline const Bilingual& areaNameOf(std::string_view room) {
  for (const AreaName& a : kAreaNames)
    if (room == a.room) return a.name;
  return kNamelessPlace;
}

inline constexpr Bilingual kLeftHand = {"Left#Hand", "Linke#Hand"};
inline constexpr Bilingual kRightHand = {"Right#Hand", "Rechte#Hand"};

inline constexpr Bilingual kCantRest = {"You can not#rest here", "Hier kannst#du nicht#Halt machen..."};

inline constexpr Bilingual kCantSave = {"Your journey can not be saved:#the save file can not be written.",
                                        "Deine Reise kann nicht gespeichert werden:#die Spielstanddatei ist nicht "
                                        "beschreibbar."};

}  // namespace texts
