#include "app/Launch.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "rooms/Rooms.h"
#include "runtime/assets/Parallel.h"
#include "runtime/assets/Sound.h"
#include "runtime/assets/Sprite.h"

namespace app {

void prepareContent() {
  // The long music loops first and the short effects last, so that no core is left with a long job at the end.
  std::vector<std::function<void()>> jobs;
  const std::vector<const rt::Sound*> sounds = rt::Sounds::all();
  for (const rt::Sound* s : sounds)
    if (s->music) jobs.emplace_back([s] { s->samples(); });
  for (const rt::Sprite* s : rt::Sprites::all()) jobs.emplace_back([s] { s->image(0); });  // paints every sub-image
  for (const rt::Sound* s : sounds)
    if (!s->music) jobs.emplace_back([s] { s->samples(); });
  rt::onAllCores(jobs.size(), [&jobs](std::size_t i) { jobs[i](); });
}

std::unique_ptr<rt::World> startGame(rt::Services services, std::uint64_t seed, int room) {
  return startGame(rooms::table(), services, seed, room);
}

std::unique_ptr<rt::World> startGame(const rt::RoomTable& table, rt::Services services, std::uint64_t seed, int room) {
  // A room file that names something the game does not know stops the game here, not in the middle of play.
  if (std::string problems = rooms::check(); !problems.empty()) {
    std::fprintf(stderr, "the room files have problems:\n%s", problems.c_str());
    std::abort();
  }
  auto world = std::make_unique<rt::World>(table, services, seed);
  world->start(room);
  return world;
}

}  // namespace app
