#include "shell/SlotRecords.h"

#include <initializer_list>

namespace shell {
namespace {

struct Keys {
  const char* section;
  std::initializer_list<const char*> keys;
  double value;
};

const Keys kNewGame[] = {
    {"STATS", {"playThrough"}, 1},
    {"STATS", {"curHearts"}, 3},
    {"STATS", {"mySoulfireHearts", "myStoredHearts"}, 0},
    {"STATS", {"mySoullevel"}, 1},
    {"STATS", {"myHeartsToLevel"}, 3},
    {"STATS", {"maxAttackPower", "myProtection", "myCleverness"}, 1},
    {"STATS", {"myFireAdd", "myWaterAdd", "myEarthAdd", "myAirAdd", "myLifeAdd"}, 1},
    {"STATS", {"maxStamina"}, 100},
    {"LOC", {"myRoom", "mySoulfireRoom"}, 2},
    {"LOC", {"mySoulx", "mySoulfirex"}, 860},
    {"LOC", {"mySouly", "mySoulfirey"}, 820},
    {"LOC", {"myActivatedGates", "KEEPERALIVE"}, 0},
    {"STATS",
     {"sword", "bomerang", "dogtoy", "zippo", "fuel", "cbomb", "hammer", "spear", "bow", "pistol", "staff", "bell",
      "egg", "choco", "cigs"},
     0},
    {"STATS", {"used"}, 1},
};

const Keys kErase[] = {
    {"STATS", {"playThrough"}, 1},
    {"STATS", {"used", "myDeaths", "mySoulfireHearts", "myStoredHearts", "medicine"}, 0},
    {"STATS", {"myHeartsToLevel"}, 3},
    {"STATS", {"mySoullevel"}, 1},
    {"LOC", {"LETTERREAD", "KEEPERALIVE", "Gardenkey"}, 0},
    {"LOC", {"DS", "PSH", "CC", "OR", "RO", "USP", "OVG", "MW", "SC", "CO", "IH", "MV"}, 0},
    {"OATH", {"Fire", "Water", "Earth", "Air", "Life"}, 0},
    {"BOSS",
     {"Prince", "Jelmother", "Jelfather", "Jeltwins", "Jelhope", "Forgotten", "Cuty", "Rose", "Fear", "Old", "Dragon"},
     0},
};

template <std::size_t N>
void write(SlotFile& file, const Keys (&record)[N]) {
  for (const Keys& group : record)
    for (const char* key : group.keys) file.write(group.section, key, group.value);
}

}  // namespace

void writeNewGameRecord(SlotFile& file) { write(file, kNewGame); }

void writeEraseRecord(SlotFile& file) {
  write(file, kErase);
  file.writeText("STATS", "equipOne", "nothing");
  file.writeText("STATS", "equipTwo", "nothing");
}

}  // namespace shell
