#include "app/Launch.h"

#include "rooms/Rooms.h"

namespace app {

std::unique_ptr<rt::World> startGame(rt::Services services, std::uint64_t seed, int room) {
  auto world = std::make_unique<rt::World>(rooms::table(), services, seed);
  world->start(room);
  return world;
}

}  // namespace app
