#pragma once
// Every sprite's sub-images uploaded once, on first use, as a grid on as few textures as the renderer allows.
// Each sub-image is judged as it is uploaded: one colour throughout, wholly opaque, and the box of the pixels
// that are not wholly transparent.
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
  // What a sub-image is like, found once as it is uploaded.
  struct Judged {
    std::optional<std::uint32_t> solid;  // ARGB, when every pixel of the sub-image has this one colour
    bool opaque = false;                 // every pixel wholly opaque
    SDL_Rect shown{};                    // the pixels that are not wholly transparent (empty when none)
  };
  struct Cell : Judged {
    SDL_Texture* texture = nullptr;  // nullptr when the sprite could not be uploaded
    SDL_Rect rect{};                 // the sub-image within the texture
  };

  // Without judging, no sub-image is called opaque and each one's shown box is the whole of it: every copy
  // blends the whole image, the reference against which the shortened copies are checked.
  explicit SpriteTextures(SDL_Renderer* renderer, bool judge = true);
  Cell cell(const Sprite& sprite, int frame, Look look);

 private:
  struct Sheets {
    std::vector<SdlPtr<SDL_Texture>> textures;
    std::vector<Judged> judged;  // by sub-image
    int columns = 1, perTexture = 1;
  };
  Sheets upload(const Sprite& sprite, Look look);

  SDL_Renderer* renderer_;
  bool judge_;
  int maxWidth_, maxHeight_;
  std::map<std::pair<const Sprite*, Look>, Sheets> sheets_;
};

}  // namespace rt
