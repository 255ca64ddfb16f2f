/*
 * Keeps both records as tables of key groups that share a value, and writes them in table order
 * into a slot file the caller has opened.
 */
#include "shell/SlotRecords.h"

#include <initializer_list>

#include "shell/RoomChange.h"

namespace shell {
namespace {

// An initializer_list does not own its elements. These lists last because the tables are static; a
// Keys returned from a function would refer to a dead array.
struct Keys {
  std::initializer_list<const NumberKey*> keys;
  double value;
};

// Deaths, letterRead, map pieces, oaths and boss flags are not named here; kErase is what resets
// them.
const Keys kNewGame[] = {
    {{&key::playThrough}, 1},
    {{&key::curHearts}, 3},
    {{&key::mySoulfireHearts, &key::myStoredHearts}, 0},
    {{&key::mySoullevel}, 1},
    {{&key::myHeartsToLevel}, 3},
    {{&key::maxAttackPower, &key::myProtection, &key::myCleverness}, 1},
    {{&key::myFireAdd, &key::myWaterAdd, &key::myEarthAdd, &key::myAirAdd, &key::myLifeAdd}, 1},
    {{&key::maxStamina}, 100},
    {{&key::myRoom, &key::mySoulfireRoom}, kDesertRoom},
    {{&key::mySoulx, &key::mySoulfirex}, kJourneyStartX},
    {{&key::mySouly, &key::mySoulfirey}, kJourneyStartY},
    {{&key::myActivatedGates, &key::keeperAlive}, 0},
    {{&key::sword, &key::bomerang, &key::dogtoy, &key::zippo, &key::fuel, &key::cbomb, &key::hammer, &key::spear,
      &key::bow, &key::pistol, &key::staff, &key::bell, &key::egg, &key::choco, &key::cigs},
     0},
    {{&key::used}, 1},
};

// myRoom, mySoulx and curHearts are left alone here: with used at 0, the next choice of the slot
// writes kNewGame, which sets them.
const Keys kErase[] = {
    {{&key::playThrough}, 1},
    {{&key::used, &key::myDeaths, &key::mySoulfireHearts, &key::myStoredHearts, &key::medicine}, 0},
    {{&key::myHeartsToLevel}, 3},
    {{&key::mySoullevel}, 1},
    {{&key::letterRead, &key::keeperAlive, &key::gardenKey}, 0},
    {{&key::pieceDS, &key::piecePSH, &key::pieceCC, &key::pieceOR, &key::pieceRO, &key::pieceUSP, &key::pieceOVG,
      &key::pieceMW, &key::pieceSC, &key::pieceCO, &key::pieceIH, &key::pieceMV},
     0},
    {{&key::oathFire, &key::oathWater, &key::oathEarth, &key::oathAir, &key::oathLife}, 0},
    {{&key::bossPrince, &key::bossJelmother, &key::bossJelfather, &key::bossJeltwins, &key::bossJelhope,
      &key::bossForgotten, &key::bossCuty, &key::bossRose, &key::bossFear, &key::bossOld, &key::bossDragon},
     0},
};

// N is deduced from the table, so a group added to either record is written without a count to
// keep up.
template <std::size_t N>
void write(SlotFile& file, const Keys (&record)[N]) {
  for (const Keys& group : record)
    for (const NumberKey* key : group.keys) file.write(*key, group.value);
}

}  // namespace

void writeNewGameRecord(SlotFile& file) { write(file, kNewGame); }

void writeEraseRecord(SlotFile& file) {
  write(file, kErase);
  // The hands are texts and Keys holds number keys only, so they are written separately.
  file.write(key::equipOne, item::nothing);
  file.write(key::equipTwo, item::nothing);
}

}  // namespace shell
