#pragma once
// What the game and the headless runner share: the order in which the game is brought up.
#include <cstdint>
#include <memory>

#include "runtime/core/World.h"

namespace app {

constexpr int kFirstRoom = 0;

// Paints every sprite and synthesises every sound, once, before the first frame.
void prepareContent();

// Makes the world on the given services (content prepared) and enters `room`.
std::unique_ptr<rt::World> startGame(rt::Services services, std::uint64_t seed, int room = kFirstRoom);

}  // namespace app
