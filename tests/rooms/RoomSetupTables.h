#pragma once
// What each room of play must set up, room by room: the objects its layout numbers ("No. N", N the set-up
// number, in layout order by N) with the types they must be, the values they hold once the room is entered and
// their set-up steps as the layout writes them; which numbers are there, and as what, for a few playthroughs and
// death counts; whether the entry makes the player; the slot keys the room writes.
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "shell/SlotKeys.h"

namespace room_tables {

// The rooms by index, as saves and exits name them.
inline const std::pair<const char*, int> kRoomIndices[] = {
    {"r_MainMenu", 0},  {"r_Intro", 1}, {"r_Desert", 2},   {"r_Desert_Climb", 3}, {"r_PSH_4", 4},
    {"r_Desert2", 5},   {"r_OVG_E", 6}, {"r_basement", 7}, {"r_DS_BackDoor", 8},  {"r_PSH_Entrance", 9},
    {"r_TestRoom", 10}, {"r_End", 11},  {"r_Desert3", 12}, {"r_Desert_View", 13},
};
inline int roomIndex(const std::string& name) {
  for (const auto& [room, index] : kRoomIndices)
    if (name == room) return index;
  return -1;
}

// A value an object holds once its room is entered: a number (compared as a number) or a text as it stands,
// or one of the forms below.
struct Field {
  std::string name, value;
};
// Any text but an empty one.
inline const std::string kWorded = "(a text of the layout's wording)";
// A real drawn from `from` to `to`.
inline std::string between(double from, double to) {
  return "(between " + std::to_string(from) + " and " + std::to_string(to) + ")";
}
// A whole number drawn from `from` to `to`.
inline std::string wholeBetween(int from, int to) {
  return "(whole between " + std::to_string(from) + " and " + std::to_string(to) + ")";
}

// The types a numbered object may be (each with its descendants); none: the layout's choice.
using Types = std::vector<std::string>;
inline const Types kExit = {"Teleporter"};  // a Teleporter or a CaveStairsDown
inline const Types kHeartPickup = {"HeartPickup"};
inline const Types kTrap = {"NailTrap", "NailTrap_AllOn", "NailTrap_Armed", "NailTrap_Broken", "SpikeTrap"};
inline const Types kFire = {"Firebowl", "TorchHang"};
inline const Types kLayouts = {};

struct Row {
  std::vector<int> numbers;  // the set-up numbers the row holds for
  Types types = {};
  std::vector<Field> fields = {};
  std::vector<std::string> steps = {};  // the layout's set-up steps, as it writes them
};

// A number changed into another type.
struct Changed {
  int number;
  const char* type;
};
// An entry with this playthrough and death count: the numbers not there, those changed; every other number is
// there as its layout places it.
struct Case {
  double playthrough, deaths;
  std::vector<int> absent;
  std::vector<Changed> changed = {};
};

struct SlotWrite {
  const shell::NumberKey* key;
  double value;
};

struct Room {
  const char* name;
  bool makesZudoz;          // one Zudoz at the re-entry point after the entry (the script's or a Soulfire's)
  double arriveX, arriveY;  // the re-entry point the tests enter it at
  std::vector<Row> rows;
  std::vector<Case> cases;
  std::vector<SlotWrite> writes = {};  // what the entry writes into the slot file
};

inline std::vector<int> span(int from, int to) {
  std::vector<int> n;
  for (int i = from; i <= to; ++i) n.push_back(i);
  return n;
}

inline std::vector<Field> exitTo(const std::string& room, double x, double y) {
  return {
      {"destination", std::to_string(roomIndex(room))}, {"mySoulx", std::to_string(x)}, {"mySouly", std::to_string(y)}};
}
// An exit whose arrival point is left at its default.
inline std::vector<Field> exitTo(const std::string& room) { return exitTo(room, 0, 0); }

inline std::vector<Field> music(int number) { return {{"myMusic", std::to_string(number)}}; }
inline std::vector<Field> areaName(const std::string& english, const std::string& german) {
  return {{"areaName", english}, {"areaNameG", german}};
}
inline const std::vector<Field> kNorthernEnd = areaName("Northern End of Magad-Basin", "Nordende des Magadbeckens");
inline const std::vector<Field> kDeepestSpot = areaName("Deepest Spot", "Tiefpunkt");

// A speaking stone's pages in both languages, `pages` of three worded and the rest empty, and its speaker as the
// layout names it: "self" for the stone itself, "Speakstone" for the type, so that the bubbles last while any
// stone is there. `frame` 4 is the stone's other look.
inline std::vector<Field> stone(int pages, const std::string& speaker, int frame = 0) {
  std::vector<Field> f = {{"myTextNumberMax", std::to_string(pages)}, {"myAim", speaker}};
  for (int page = 1; page <= 3; ++page) {
    const std::string text = page <= pages ? kWorded : "";
    f.push_back({"myText" + std::to_string(page), text});
    f.push_back({"myText" + std::to_string(page) + "G", text});
  }
  if (frame != 0) f.push_back({"frameIndex", std::to_string(frame)});
  return f;
}
// A tutorial marker's one-page hint in both languages.
inline const std::vector<Field> kHint = {{"hasText", "1"}, {"myText1", kWorded}, {"myTextG", kWorded}};

inline std::vector<Field> trap(double counter) { return {{"counter", std::to_string(counter)}}; }
inline std::vector<Field> trap(double counterMax, double counter) {
  return {{"counterMax", std::to_string(counterMax)}, {"counter", std::to_string(counter)}};
}
inline std::vector<Field> scaled(double x, double y) {
  return {{"xScale", std::to_string(x)}, {"yScale", std::to_string(y)}};
}
inline std::vector<Field> scaled(double x) { return {{"xScale", std::to_string(x)}}; }
inline const std::vector<Field> kEmptyUrn = {{"content", "-4"}};  // it breaks empty
inline const std::vector<Field> kLit = {{"active", "1"}};
// Two English pages in either language, while the ending screen is there.
inline const std::vector<Field> kClosingBubble = {
    {"myTextNumberMax", "2"}, {"yDist", "30"}, {"myAim", "Ending"}, {"myText1", kWorded}, {"myText2", kWorded}};

// clang-format off
inline const Room kRooms[] = {
    {"r_Desert", true, 860, 820,
     {
         {{0}, {"Music"}, music(14)},
         {{1}, {"Speakstone"}, stone(3, "self"), {"text S1"}},
         {{2}, {"AreaName"}, kNorthernEnd},
         {{3}, {"Igel"}, {{"blocki", "1"}}},
         {{4}, {"AreaName"}, kNorthernEnd},
         {{5}, kExit, exitTo("r_basement", 192, 1440)},
         {{6}, {"Prince"}, {{"number", "0"}}},
         {{7}, {"Speakstone"}, stone(2, "self"), {"text S2"}},
         {{8}, {"Attention"}, kHint, {"tutorial", "text T1"}},
         {{9}, {"Attention"}, kHint, {"tutorial", "text T2"}},
         {{10}, {"Attention"}, kHint, {"tutorial", "text T3"}},
         {{11}, {"Speakstone"}, stone(3, "self"), {"hint from 1", "text S3"}},
         {{12}, kExit, exitTo("r_End")},
         {{13}, kLayouts, {}, {"gate 2"}},
         {{14}, kExit, exitTo("r_Desert2", 95, 828)},
         {{15}, {"Attention"}, kHint, {"tutorial", "text T4"}},
     },
     {
         {1, 0, {11, 13}},
         {1, 1, {13}},
         {1, 3, {13}},
         {1, 4, {8, 9, 10, 13, 15}},
         {2, 0, {8, 9, 10, 11, 15}},
         {3, 4, {8, 9, 10, 11, 15}},
     }},

    {"r_Desert2", true, 95, 828,
     {
         {{0}, {"Music"}, music(14)},
         {{1}, kExit, exitTo("r_DS_BackDoor", 144, 1440)},
         {{2}, kExit, exitTo("r_Desert", 1552, 128)},
         {{3, 4, 5}, {"Urn"}, kEmptyUrn},
         {{6}, {"Speakstone"}, stone(2, "Speakstone"), {"text S4"}},
         {{7}, {"AreaName"}, kNorthernEnd},
         {{8}, kExit, exitTo("r_End", 250, 102)},
         {{9, 13}, kLayouts, {}, {"gate 2"}},
         {{10, 12, 14}, kLayouts, {}, {"gate 3"}},
         {{11, 15}, kLayouts, {}, {"gate 4"}},
     },
     {
         {1, 0, span(9, 15)},
         {2, 0, {10, 11, 12, 14, 15}},
         {3, 13, {11, 15}},
         {4, 0, {}},
         {5, 0, {}},
     }},

    {"r_basement", true, 192, 1440,
     {
         {{0}, kExit, exitTo("r_Desert", 784, 56)},
         {{1}, {"AreaName"}, kDeepestSpot},  // the German name is the banner's own
         {{2}, {"Music"}, music(8)},
         {{3}, kExit, exitTo("r_PSH_Entrance", 777, 1828)},
         {{4}, {"Speakstone"}, stone(2, "Speakstone", 4), {"text S5"}},
         {{5}, {"Attention"}, kHint, {"tutorial", "text T2"}},
     },
     {
         {1, 3, {}},
         {1, 4, {5}},
         {2, 0, {5}},
     }},

    {"r_DS_BackDoor", true, 144, 1440,
     {
         {{0}, kExit, exitTo("r_PSH_4", 2000, 1792)},
         {{1}, kExit, exitTo("r_OVG_E", 100, 784)},
         {{2}, {"Music"}, music(8)},
         {{3}, kExit, exitTo("r_Desert2", 160, 112)},
         {{4, 5, 6}, {"AreaName"}, kDeepestSpot},
         {{7}, {"Speakstone"}, stone(2, "self", 4), {"text S6"}},
     },
     {
         {1, 0, {}},
         {3, 13, {}},
     }},

    {"r_PSH_Entrance", true, 777, 1828,
     {
         {{0, 1, 2, 3}, kTrap, trap(0)},
         {{4}, kTrap, trap(20)},
         {{5}, kTrap, trap(40)},
         {{6}, kTrap, trap(60), {"remove above 5"}},
         {{7}, kExit, exitTo("r_basement", 615, 474)},
         {{8}, kExit, exitTo("r_TestRoom", 400, 1344)},
         {{9}, kTrap, trap(30, 0)},
         {{10}, kTrap, trap(30, 10)},
         {{11}, kTrap, trap(30, 20)},
         {{12}, kTrap, trap(35, 0)},
         {{13}, kTrap, trap(30, 10)},
         {{14}, {"AreaName"}, areaName("Primordial Soup Halls", "Urschleimhallen")},
         {{15, 16, 17}, kTrap, trap(25, 10)},
         {{18}, kLayouts, {}, {"sound snd_Voice"}},
         {{19}, kLayouts, {}, {"remove above 8"}},
         {{20, 21}, kFire, kLit},
         {{22}, kLayouts, scaled(2, 2)},
         {{23, 24, 25}, kLayouts, scaled(2)},
         {{26}, kLayouts, scaled(4, 4)},
         {{27}, kLayouts, scaled(4.5)},
         {{28}, kLayouts, scaled(2.5, 1.25)},
         {{29}, kLayouts, {{"frameIndex", "2"}}},
         {span(30, 37), kLayouts, scaled(2, 2)},
         {span(38, 43), kLayouts, {{"xScale", between(0.6, 4.3)}}, {"random xScale 0.6 4.3"}},
         {{44}, kTrap, trap(30, 10)},
         {{45}, kTrap, trap(30, 10), {"gate 3"}},
         {{46}, kTrap, trap(30, 10), {"gate 2"}},
         {{47}, kHeartPickup, {}, {"ladder H1"}},
         {{48}, kTrap, trap(25, 10)},
         {{49}, kTrap, trap(30, 10), {"gate 3"}},
         {{50}, kLayouts, {}, {"gate 2"}},
         {{51}, kLayouts, {}, {"gate 1"}},
         {{52}, kLayouts, {}, {"gate 3"}},
     },
     {
         {1, 0, {45, 46, 47, 49, 50, 52}},
         {1, 5, {45, 46, 49, 50, 52}, {{47, "Heart_1"}}},
         {1, 6, {6, 45, 46, 49, 50, 52}, {{47, "Heart_1"}}},
         {1, 9, {6, 19, 45, 46, 49, 50, 52}, {{47, "Heart_1"}}},
         {1, 10, {6, 19, 45, 46, 49, 50, 52}},
         {2, 0, {45, 49, 52}},
         {3, 13, {}},
         {0, 0, {45, 46, 49, 50, 51, 52}},
     }},

    {"r_TestRoom", true, 400, 1344,
     {
         {{0}, kExit, exitTo("r_PSH_Entrance", 770, 269)},
         {{1}, kLayouts, {}, {"become E_Jel above 10"}},
         {{2}, kTrap, {{"counterMax", "30"}}},
         {{3}, {"LightSwitch"}, {{"maxTime", "10"}}},
         {{4}, kHeartPickup, {}, {"ladder H2"}},
         {{5}, kHeartPickup, {}, {"ladder H1"}},
         {{6}, kLayouts, {}, {"remove above 8"}},
         {{7}, kLayouts, {}, {"remove above 10"}},
         {{8}, {"EnemyParent"}, {{"myDirection", "270"}, {"meActive", "1"}}},
         {{9}, {"HeartV"}, {{"heartValue", wholeBetween(1, 7)}}, {"random whole heartValue 1 7"}},
         {{10, 11}, kFire, kLit},
         {{12}, {"Speakstone"}, stone(3, "Speakstone", 4), {"hint from 10", "text S7"}},
         {{13}, kHeartPickup, {}, {"ladder H1"}},
         {{14}, {"Attention"}, kHint, {"first playthrough", "text T5"}},
         {{15}, {"Attention"}, kHint, {"first playthrough", "text T6"}},
         {{16}, kLayouts, {}, {"first playthrough"}},
         {{17}, kHeartPickup, {}, {"ladder H1"}},
         {{18, 19, 20, 21}, {"Urn"}, kEmptyUrn},
         {{22}, kHeartPickup, {}, {"ladder H3"}},
         {{23}, kExit, exitTo("r_End")},
         {{24}, kLayouts, {}, {"gate 1"}},
     },
     {
         {1, 0, {4, 5, 12, 13, 17, 22}},
         {1, 3, {4, 5, 12, 13, 17}, {{22, "Heart_1"}}},
         {1, 5, {4, 12}, {{5, "Heart_1"}, {13, "Heart_1"}, {17, "Heart_1"}, {22, "Heart_1"}}},
         {1, 8, {12}, {{4, "Heart_1"}, {5, "Heart_1"}, {13, "Heart_1"}, {17, "Heart_1"}}},
         {1, 9, {6, 12}, {{4, "Heart_1"}, {5, "Heart_1"}, {13, "Heart_1"}, {17, "Heart_1"}}},
         {1, 10, {6}, {{4, "Heart_1"}, {22, "Heart_5"}}},
         {1, 11, {6, 7}, {{1, "E_Jel"}, {4, "Heart_1"}, {22, "Heart_5"}}},
         {1, 12, {6, 7}, {{1, "E_Jel"}, {22, "Heart_5"}}},
         {1, 13, {6, 7}, {{1, "E_Jel"}, {4, "Heart_5"}, {22, "Heart_5"}}},
         {2, 0, {12, 14, 15, 16}},
         {2, 13, {12, 14, 15, 16}},
         {0, 0, {12, 24}},
     }},

    {"r_End", false, 250, 102,
     {
         {{0}, {"SpeechBubble"}, kClosingBubble, {"text End"}},
         {{1}, {"Music"}, music(7)},
     },
     {
         {1, 0, {}},
         {2, 5, {}},
     },
     {{&shell::key::mySoulx, 860}, {&shell::key::mySouly, 820}, {&shell::key::mySoulfirex, 860},
      {&shell::key::mySoulfirey, 820}, {&shell::key::myRoom, 2}, {&shell::key::mySoulfireRoom, 2}}},
};
// clang-format on

// A room in a test's name.
inline void PrintTo(const Room& room, std::ostream* out) { *out << room.name; }

}  // namespace room_tables
