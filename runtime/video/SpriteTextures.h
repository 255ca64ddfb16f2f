#pragma once
// Every sprite's sub-images uploaded once, on first use, as a grid on as few textures as the renderer allows.
#include <SDL.h>

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "runtime/assets/Sprite.h"
#include "runtime/video/SdlHandles.h"

namespace rt {

class SpriteTextures {
 public:
  enum class Look {
    Plain,
    // Each pixel's colour times its alpha subtracted from opaque white: the subtractive blend without
    // custom blend modes multiplies the screen by it.
    Inverted,
  };
  struct Cell {
    SDL_Texture* texture = nullptr;      // nullptr when the sprite could not be uploaded
    SDL_Rect rect{};                     // the sub-image within the texture
    std::optional<std::uint32_t> solid;  // ARGB, when every pixel of the sub-image has this one colour
  };

  explicit SpriteTextures(SDL_Renderer* renderer);
  Cell cell(const Sprite& sprite, int frame, Look look);

 private:
  struct Sheets {
    std::vector<SdlPtr<SDL_Texture>> textures;
    std::vector<std::optional<std::uint32_t>> solids;  // by sub-image
    int columns = 1, perTexture = 1;
  };
  Sheets upload(const Sprite& sprite, Look look);

  SDL_Renderer* renderer_;
  int maxWidth_, maxHeight_;
  std::map<std::pair<const Sprite*, Look>, Sheets> sheets_;
};

}  // namespace rt
