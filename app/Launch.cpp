#include "app/Launch.h"

#include <cstdio>
#include <cstdlib>

#include "rooms/Rooms.h"
#include "runtime/assets/Sprite.h"
#include "runtime/assets/Synth.h"

namespace app {

void prepareContent() {
  rt::synthesiseAll();
  for (const rt::Sprite* s : rt::Sprites::all()) s->image(0);  // paints every sub-image of the sprite
}

std::unique_ptr<rt::World> startGame(rt::Services services, std::uint64_t seed, int room) {
  prepareContent();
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
