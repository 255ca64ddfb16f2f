#pragma once
// The ending screen: its heading, and one closing line for whom the medicine has cured.
#include "assets/texts/Bilingual.h"

namespace texts {

inline constexpr Bilingual kEndingHeading = {"THE END ...?", "DAS ENDE ...?"};

inline constexpr Bilingual kEndingLines[] = {
    {"Your mother is well again...", "Deine Mutter ist wieder gesund..."},
    {"Your sister is cured and sings again...", "Deine Schwester ist geheilt und singt wieder..."},
    {"Your grandfather has left his bed at last...", "Dein Großvater hat endlich sein Bett verlassen..."},
    {"Your father is strong and well again...", "Dein Vater ist wieder stark und gesund..."},
    {"Everyone at home is cured and well...", "Alle zu Hause sind geheilt und wohlauf..."},
};

}  // namespace texts
