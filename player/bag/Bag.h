#pragma once
// The bag: the in-play menu of three panels pinned to the right edge of the view, Stats (the character sheet),
// Inventory (the right hand's weapons) and Items (the left hand's items and the return bell). They are made
// together and end together, and the bag is open while they exist. The bag button, the key I and a tap on
// Zudoz open and close it; it closes itself as soon as he stands anywhere but where it was opened.
namespace player {

// Exactly one Stats: the bag is open.
bool bagOpen();
// Opens the bag when it is closed (no Stats) and closes it when it is open; any other count of panels does
// nothing.
void toggleBag();

// The bag's drawing depths: all of it over the room and the light round Zudoz, the backdrop first, then the
// tabs, then what lies on them; under the bag button, which stays in sight over the backdrop's spine.
inline constexpr double kBackdropDepth = -70, kTabDepth = -75, kOnTabDepth = -80;

}  // namespace player
