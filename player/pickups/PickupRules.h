#pragma once
// What every pickup of the game shares: the danger marker where it starts, its sounds, its drawing depth
// against Zudoz, and for the one-time items the heart that stands in for an item the slot owns already and the
// light over one it does not. Pickups are passive: Zudoz has no handler for them, each reacts to his touch
// (and most to the sword's strike) in its own collision handler, and ends itself once taken.
#include "runtime/core/Instance.h"
#include "shell/SlotKeys.h"

namespace pickups {

// The playthrough GameMaster holds now (0 without a controller): what a pickup's worth grows with.
double playthrough();
// The slot GameMaster plays (0 without a controller, which opens no file).
double activeSlot();
// A number key of the active slot file.
double readSlot(const shell::NumberKey& key);

// A DangerZone where the pickup starts. It stays for as long as the room runs, taken pickup or not.
void placeMarker(const rt::Instance& pickup);

// The pickups' two sounds, each played once while sound is on: a heart (and a pill that cures), and a one-time
// item found.
void playFindHeart();
void playFoundItem();

// How far a pickup's depth lies from Zudoz's: in front of him (negative) or behind him (positive).
struct DepthOffsets {
  double front, behind;
};
// At the end of a frame: in front of Zudoz when it lies 3 px or more below him, behind him otherwise. Without a
// Zudoz the depth stays.
void followDepth(rt::Instance& pickup, DepthOffsets offsets);

// A one-time item the slot owns already: a Heart_1 lies where it was, and the item ends.
void replaceByHeart(rt::Instance& item);
// A one-time item not owned yet stands under a Lightray, which stays when the item is taken.
void lightUp(const rt::Instance& item);

}  // namespace pickups
