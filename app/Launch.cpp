#include "app/Launch.h"

#include <cstdio>
#include <cstdlib>

#include "rooms/Rooms.h"

namespace app {

std::unique_ptr<rt::World> startGame(rt::Services services, std::uint64_t seed, int room) {
  // A room file that names something the game does not know stops the game here, not in the middle of play.
  if (std::string problems = rooms::check(); !problems.empty()) {
    std::fprintf(stderr, "the room files have problems:\n%s", problems.c_str());
    std::abort();
  }
  auto world = std::make_unique<rt::World>(rooms::table(), services, seed);
  world->start(room);
  return world;
}

}  // namespace app
