#pragma once
// The 800 x 480 software target drawn into with bare SDL calls, set up as our video layer sets up its own
// (smooth scaling, batched draws), for the benchmarks that hold our layer against plain SDL.
#include <SDL.h>

#include "runtime/video/SdlHandles.h"
#include "runtime/video/Video.h"

namespace bench {

struct BareSoftwareTarget {
  rt::SdlPtr<SDL_Surface> surface;
  rt::SdlPtr<SDL_Renderer> renderer;  // none when SDL could not make it

  BareSoftwareTarget() {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    surface.reset(SDL_CreateRGBSurfaceWithFormat(0, rt::kScreenWidth, rt::kScreenHeight, 32, SDL_PIXELFORMAT_ARGB8888));
    if (surface) renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
  }
};

}  // namespace bench
