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

// Makes the world on the given services and enters `room`.
std::unique_ptr<rt::World> startGame(rt::Services services, std::uint64_t seed, int room = kFirstRoom);

}  // namespace app
