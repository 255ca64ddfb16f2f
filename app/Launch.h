#pragma once
// What the game and the headless runner share: the order in which the game is brought up.
#include <cstdint>
#include <memory>

#include "runtime/core/World.h"

namespace app {

constexpr int kFirstRoom = 0;

// Paints every sprite and synthesises every sound, spread over the machine's cores. The game calls it while
// its audio opens and the game starts, so that nothing is made in the middle of play; the headless runner and
// the tests leave each sprite and sound to be made when it is first used.
void prepareContent();

// Makes the world on the given services and enters `room`: on the game's rooms, or on a table of them that
// outlives the world (the headless runner's, which adds a room read from a file).
std::unique_ptr<rt::World> startGame(rt::Services services, std::uint64_t seed, int room = kFirstRoom);
std::unique_ptr<rt::World> startGame(const rt::RoomTable& table, rt::Services services, std::uint64_t seed, int room);

}  // namespace app
