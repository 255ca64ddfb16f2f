// zudoz: the game. No command line and no configuration file: it opens the window, starts in room 0 and runs
// 30 frames a second until the game ends: by Escape in the menu, or by closing the window, which the game
// hears as a quit request and answers with the saves it must write.
#include <SDL.h>

#include <cstdio>
#include <string>

#include "app/Launch.h"
#include "runtime/audio/SdlAudio.h"
#include "runtime/input/SdlInput.h"
#include "runtime/store/Store.h"
#include "runtime/video/SdlVideo.h"

int main(int, char**) {
  // The menu's and the intro's sprites and sounds are made while the window opens, the rest once the first
  // frame is shown (app/Launch.h).
  app::ContentPreparation content;
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "zudoz: cannot start SDL: %s\n", SDL_GetError());
    return 1;
  }
  // The audio device opens on a thread of its own, beside the window: nothing waits for it.
  std::unique_ptr<rt::Audio> audio = rt::openAudio();
  std::unique_ptr<rt::SdlVideo> video = rt::SdlVideo::window();
  if (!video) {
    audio.reset();
    SDL_Quit();
    return 1;
  }

  // The slot files live in the per-user data folder.
  std::string folder = ".";
  if (char* pref = SDL_GetPrefPath("zudoz", "zudoz")) {
    folder = pref;
    SDL_free(pref);
  }
  rt::Store store(folder);
  rt::SdlInput input(video->renderer(), [&video] { video->toggleFullscreen(); });

  auto world = app::startGame(rt::Services{video.get(), audio.get(), &store}, SDL_GetPerformanceCounter());

  // A fixed 30 frames per second. After a stall the clock starts afresh instead of running frames in a burst.
  const double ticksPerFrame = static_cast<double>(SDL_GetPerformanceFrequency()) / 30.0;
  double next = static_cast<double>(SDL_GetPerformanceCounter());
  std::vector<rt::InputEvent> events;
  for (std::uint64_t frame = 1; !world->ended(); ++frame) {
    events.clear();
    input.collect(frame, events);  // closing the window is one of them: the world ends after that frame
    world->step(events);
    if (frame == 1) content.firstFrameShown();

    next += ticksPerFrame;
    const double now = static_cast<double>(SDL_GetPerformanceCounter());
    if (now > next + ticksPerFrame) {
      next = now;
      continue;
    }
    while (static_cast<double>(SDL_GetPerformanceCounter()) < next) {
      const double left = (next - static_cast<double>(SDL_GetPerformanceCounter())) / ticksPerFrame * (1000.0 / 30.0);
      SDL_Delay(left > 2 ? static_cast<Uint32>(left - 1) : 0);
    }
  }
  world.reset();
  audio.reset();
  video.reset();
  SDL_Quit();
  return 0;
}
