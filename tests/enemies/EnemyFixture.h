#pragma once
// A field for enemy tests: slot 1 played in an empty room, Zudoz standing at (400, 300) with the slot's record,
// the controller at the playthrough the test asks for. Enemies are made where the test wants them and then
// live through real frames; a test that must keep one in place switches its movement off as a room's set-up
// can.
#include <sstream>
#include <string>

#include "enemies/base/EnemyParent.h"
#include "runtime/core/World.h"
#include "tests/player/PlayerFixture.h"

namespace testing_support {

class EnemyFixture : public PlayerFixture {
 protected:
  static constexpr double kZudozX = 400, kZudozY = 300;

  // Slot 1 as a new game leaves it, each line "key=value" of `stats` in place of the STATS key's own or
  // added to the section.
  Zudoz& field(double playthrough = 1, const std::string& stats = "") {
    std::string slot = kNewSlot;
    std::istringstream lines(stats);
    for (std::string line; std::getline(lines, line);) {
      const std::string key = "\n" + line.substr(0, line.find('=') + 1);
      if (const auto at = slot.find(key); at != std::string::npos)
        slot.replace(at + 1, slot.find('\n', at + 1) - at - 1, line);
      else
        slot.insert(slot.find("[LOC]"), line + "\n");
    }
    Zudoz& z = enter(slot);
    master().myPlaythrough = playthrough;
    return z;
  }

  template <class T>
  T& make(double x, double y) {
    return *rt::create<T>(x, y);
  }

  // An enemy that stands where it is made: no hops, no dashes, no rebounds, blind to Zudoz.
  template <class T>
  T& still(double x, double y) {
    T& e = make<T>(x, y);
    e.canMove = 0;
    e.canDash = 0;
    e.sightRadius = 0;
    return e;
  }
};

}  // namespace testing_support
