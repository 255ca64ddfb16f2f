// Loaded into a program with LD_PRELOAD by the first window frame's benchmark: the first SDL_RenderPresent
// runs, then the probe writes the monotonic clock's time in nanoseconds to file descriptor 3 and ends the
// program on the spot. So the game and a bare SDL window are timed at the same point, unchanged.
#include <dlfcn.h>
#include <unistd.h>

#include <cstdint>
#include <ctime>

struct SDL_Renderer;

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  using Present = void (*)(SDL_Renderer*);
  const auto real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  if (real) real(renderer);
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  const std::int64_t ns = static_cast<std::int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
  [[maybe_unused]] const ssize_t written = write(3, &ns, sizeof ns);
  _exit(0);
}
