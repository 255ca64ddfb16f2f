#pragma once
// Set-up steps: how a placed object is fitted to the slot being played. A designer types them in Tiled into
// the object's text property "setup", one step a line or separated by semicolons ("tutorial", "gate 2;
// random xScale 0.6 4.3"). On every entry of the room they run on the new instance, in the order written,
// after its type's onCreate and its other custom properties (the plain field settings: myMusic 14,
// frameIndex 4), and before the room's script.
//
// p is the playthrough (myPlaythrough of GameMaster) and d the deaths (myDeaths of the live slot copy), both
// read as the room is entered. Both come from files a user can edit: a value that is not a finite number
// reads as p 1 and d 0, and so does a missing controller or live slot copy; any other value compares as it
// stands. The rules of the deaths act in the first playthrough only (p = 1).
//
//   gate N                   removed when p < N: there from playthrough N on
//   first playthrough        removed when p > 1
//   tutorial                 removed when p > 1, otherwise when d > 3
//   remove above K           removed when p = 1 and d > K
//   hint from K              there only when p = 1 and d >= K; removed in every other case
//   become TYPE above K      changes into TYPE when p = 1 and d > K
//   ladder H1, H2 or H3      a heart ladder (kLadders below): when p = 1, by the deaths, removed, changed
//                            into a Heart_1, left as placed or changed into a Heart_5
//   random FIELD A B         FIELD takes a real drawn uniformly from A to B, anew on every entry
//   random whole FIELD A B   FIELD takes a whole number drawn from A to B, both included (A and B whole)
//   sound NAME               starts the named sound once, not looped, whatever the sound setting
//   text KEY                 gives a speaker the placed text of the key (assets/texts/PlacedTexts.h): a
//                            Speakstone its pages in both languages and their number, an Attention its hint
//                            (hasText 1), a SpeechBubble its English pages and their number
//
// FIELD is a number field of the type, or one of the built-ins xScale, yScale and frameIndex; the draws are
// the world's random numbers, so a seed replays them. A removal is the ordinary destruction (the type's
// onDestroy runs at once, once) and takes the DangerZone markers the instance's creation made with it; the
// steps after a removal do nothing. A change runs the old type's onDestroy and the new type's onCreate on the
// same instance (its markers go, the new type leaves its own); fields the new onCreate does not set keep
// their values. The start-up check stops the game on an unknown rule, a step not written as its rule is, or
// a value, type, field, sound or text the game does not know, naming the file and the object.
#include <limits>
#include <string>
#include <vector>

#include "runtime/core/Room.h"

namespace rooms {

// A heart ladder: in the first playthrough its pickup is removed below `heart1From` deaths, a Heart_1 from
// there, as placed from `asPlacedFrom` and a Heart_5 from `heart5From` on; each band reaches up to the next,
// so every number of deaths, fractions too, falls in exactly one.
struct Ladder {
  const char* name;
  double heart1From, asPlacedFrom, heart5From;
};
inline constexpr double kNever = std::numeric_limits<double>::infinity();
inline constexpr Ladder kLadders[] = {
    {"H1", 5, 10, kNever},
    {"H2", 8, 12, 13},
    {"H3", 3, 6, 10},
};

// The playthrough and the deaths as the rules read them now.
struct Standing {
  double playthrough = 1, deaths = 0;
};
Standing standing();

// Room entry's hook: runs a placed instance's steps on it (rt::SetupHook).
void applySetup(rt::Instance& inst, const rt::PlacedInstance& placed, std::vector<rt::Instance*> madeWithIt);
// The start-up check's: every step that is not sound, one per line, naming the file and the object.
std::string checkSetup(const rt::PlacedInstance& placed);

}  // namespace rooms
