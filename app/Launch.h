#pragma once
// What the game and the headless runner share: the order in which the game is brought up.
#include <cstdint>
#include <memory>

#include "runtime/core/World.h"

namespace app {

constexpr int kFirstRoom = 0;

// Makes the world on the given services and enters `room`.
std::unique_ptr<rt::World> startGame(rt::Services services, std::uint64_t seed, int room = kFirstRoom);

}  // namespace app
