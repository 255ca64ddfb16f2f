#pragma once
// Every key of the slot files, in this one table: its section, its name as the file stores it and the default
// a reader gets while the file lacks it. shell::SlotFile reads and writes through these keys and nothing else,
// so a key is spelled here alone (a test scans the source tree for section names spelled elsewhere). Saved
// files rely on every name as it stands.
#include <string_view>

namespace shell {

struct NumberKey {
  std::string_view section;
  std::string_view name;
  double fallback = 0;
};

// "equipOne" and "equipTwo" are the only texts of the file.
struct TextKey {
  std::string_view section;
  std::string_view name;
  std::string_view fallback;
};

namespace section {
inline constexpr std::string_view stats = "STATS";
inline constexpr std::string_view loc = "LOC";
inline constexpr std::string_view oath = "OATH";
inline constexpr std::string_view boss = "BOSS";
}  // namespace section

// Item strings: what a hand holds, "nothing" for an empty hand. An item's string is also the name of that
// item's ownership key in STATS (1 once the item is owned): ownedKey makes the one from the other.
namespace item {
inline constexpr std::string_view nothing = "nothing";
inline constexpr std::string_view sword = "sword";
inline constexpr std::string_view zippo = "zippo";
inline constexpr std::string_view bell = "bell";
inline constexpr std::string_view bomerang = "bomerang";
inline constexpr std::string_view fuel = "fuel";
inline constexpr std::string_view dogtoy = "dogtoy";
inline constexpr std::string_view hammer = "hammer";
inline constexpr std::string_view spear = "spear";
inline constexpr std::string_view bow = "bow";
inline constexpr std::string_view cbomb = "cbomb";
inline constexpr std::string_view pistol = "pistol";
inline constexpr std::string_view staff = "staff";
inline constexpr std::string_view egg = "egg";
inline constexpr std::string_view choco = "choco";
inline constexpr std::string_view cigs = "cigs";
inline constexpr std::string_view axe = "axe";
inline constexpr std::string_view chain = "chain";
inline constexpr std::string_view boots = "boots";
}  // namespace item

constexpr NumberKey ownedKey(std::string_view itemString) { return {section::stats, itemString, 0}; }

namespace key {

// STATS: the settings, read from savegame1.ini only.
inline constexpr NumberKey language{section::stats, "language", 0};
inline constexpr NumberKey sound{section::stats, "sound", 1};
inline constexpr NumberKey vibration{section::stats, "vibration", 0};

// STATS: the slot's state.
inline constexpr NumberKey used{section::stats, "used", 0};
inline constexpr NumberKey playThrough{section::stats, "playThrough", 1};
inline constexpr NumberKey myDeaths{section::stats, "myDeaths", 0};
inline constexpr NumberKey medicine{section::stats, "medicine", 0};
inline constexpr NumberKey playTimer{section::stats, "playTimer", 0};

// STATS: hearts, level and stats.
inline constexpr NumberKey curHearts{section::stats, "curHearts", 3};
inline constexpr NumberKey myStoredHearts{section::stats, "myStoredHearts", 0};
inline constexpr NumberKey mySoulfireHearts{section::stats, "mySoulfireHearts", 0};
inline constexpr NumberKey mySoullevel{section::stats, "mySoullevel", 1};
inline constexpr NumberKey myHeartsToLevel{section::stats, "myHeartsToLevel", 3};
inline constexpr NumberKey maxAttackPower{section::stats, "maxAttackPower", 1};
inline constexpr NumberKey myProtection{section::stats, "myProtection", 1};
inline constexpr NumberKey maxStamina{section::stats, "maxStamina", 100};
inline constexpr NumberKey myCleverness{section::stats, "myCleverness", 1};
inline constexpr NumberKey myFireAdd{section::stats, "myFireAdd", 1};
inline constexpr NumberKey myWaterAdd{section::stats, "myWaterAdd", 1};
inline constexpr NumberKey myEarthAdd{section::stats, "myEarthAdd", 1};
inline constexpr NumberKey myAirAdd{section::stats, "myAirAdd", 1};
inline constexpr NumberKey myLifeAdd{section::stats, "myLifeAdd", 1};
inline constexpr NumberKey armorProtection{section::stats, "armorProtection", 0};

// STATS: the hands, and the owned items under their item strings.
inline constexpr TextKey equipOne{section::stats, "equipOne", item::nothing};
inline constexpr TextKey equipTwo{section::stats, "equipTwo", item::nothing};
inline constexpr NumberKey sword = ownedKey(item::sword);
inline constexpr NumberKey zippo = ownedKey(item::zippo);
inline constexpr NumberKey bell = ownedKey(item::bell);
inline constexpr NumberKey bomerang = ownedKey(item::bomerang);
inline constexpr NumberKey fuel = ownedKey(item::fuel);
inline constexpr NumberKey dogtoy = ownedKey(item::dogtoy);
inline constexpr NumberKey hammer = ownedKey(item::hammer);
inline constexpr NumberKey spear = ownedKey(item::spear);
inline constexpr NumberKey bow = ownedKey(item::bow);
inline constexpr NumberKey cbomb = ownedKey(item::cbomb);
inline constexpr NumberKey pistol = ownedKey(item::pistol);
inline constexpr NumberKey staff = ownedKey(item::staff);
inline constexpr NumberKey egg = ownedKey(item::egg);
inline constexpr NumberKey choco = ownedKey(item::choco);
inline constexpr NumberKey cigs = ownedKey(item::cigs);
inline constexpr NumberKey axe = ownedKey(item::axe);
inline constexpr NumberKey chain = ownedKey(item::chain);
inline constexpr NumberKey boots = ownedKey(item::boots);

// LOC: rooms (by room index) and positions.
inline constexpr NumberKey myRoom{section::loc, "myRoom", 0};
inline constexpr NumberKey mySoulx{section::loc, "mySoulx", 0};  // the re-entry point
inline constexpr NumberKey mySouly{section::loc, "mySouly", 0};
inline constexpr NumberKey mySoulfireRoom{section::loc, "mySoulfireRoom", 0};  // the last lit checkpoint
inline constexpr NumberKey mySoulfirex{section::loc, "mySoulfirex", 0};
inline constexpr NumberKey mySoulfirey{section::loc, "mySoulfirey", 0};
inline constexpr NumberKey myActivatedGates{section::loc, "myActivatedGates", 0};
inline constexpr NumberKey dieRoom{section::loc, "dieRoom", 0};  // the last death; nothing reads these
inline constexpr NumberKey dieX{section::loc, "dieX", 0};
inline constexpr NumberKey dieY{section::loc, "dieY", 0};

// LOC: flags and map pieces.
inline constexpr NumberKey letterRead{section::loc, "LETTERREAD", 0};
inline constexpr NumberKey keeperAlive{section::loc, "KEEPERALIVE", 0};
inline constexpr NumberKey gardenKey{section::loc, "Gardenkey", 0};
inline constexpr NumberKey pieceDS{section::loc, "DS", 0};  // the map pieces 1 to 11, in order
inline constexpr NumberKey piecePSH{section::loc, "PSH", 0};
inline constexpr NumberKey pieceCC{section::loc, "CC", 0};
inline constexpr NumberKey pieceOR{section::loc, "OR", 0};
inline constexpr NumberKey pieceRO{section::loc, "RO", 0};
inline constexpr NumberKey pieceUSP{section::loc, "USP", 0};
inline constexpr NumberKey pieceOVG{section::loc, "OVG", 0};
inline constexpr NumberKey pieceMW{section::loc, "MW", 0};
inline constexpr NumberKey pieceSC{section::loc, "SC", 0};
inline constexpr NumberKey pieceIH{section::loc, "IH", 0};
inline constexpr NumberKey pieceMV{section::loc, "MV", 0};
inline constexpr NumberKey pieceCO{section::loc, "CO", 0};  // a piece flag no map piece sets

// OATH: sworn to an element.
inline constexpr NumberKey oathFire{section::oath, "Fire", 0};
inline constexpr NumberKey oathWater{section::oath, "Water", 0};
inline constexpr NumberKey oathEarth{section::oath, "Earth", 0};
inline constexpr NumberKey oathAir{section::oath, "Air", 0};
inline constexpr NumberKey oathLife{section::oath, "Life", 0};

// BOSS: the princes turned to stone, and boss flags.
inline constexpr NumberKey bossPrince{section::boss, "Prince", 0};
inline constexpr NumberKey bossJelmother{section::boss, "Jelmother", 0};
inline constexpr NumberKey bossJelfather{section::boss, "Jelfather", 0};
inline constexpr NumberKey bossJeltwins{section::boss, "Jeltwins", 0};
inline constexpr NumberKey bossJelhope{section::boss, "Jelhope", 0};
inline constexpr NumberKey bossForgotten{section::boss, "Forgotten", 0};
inline constexpr NumberKey bossCuty{section::boss, "Cuty", 0};
inline constexpr NumberKey bossRose{section::boss, "Rose", 0};
inline constexpr NumberKey bossFear{section::boss, "Fear", 0};
inline constexpr NumberKey bossOld{section::boss, "Old", 0};
inline constexpr NumberKey bossDragon{section::boss, "Dragon", 0};

}  // namespace key
}  // namespace shell
