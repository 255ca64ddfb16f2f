#pragma once
// Every sprite's sub-images uploaded once, on first use, as a grid on as few textures as the renderer allows.
// Each sub-image is judged as it is uploaded: one colour throughout, wholly opaque, the box of the pixels
// that are not wholly transparent, and for a large one which of its squares are wholly transparent or opaque.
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
  // A large sub-image that is neither opaque throughout nor without wholly transparent or wholly opaque parts,
  // in squares of kBlock px, row by row (the last ones of a row or column cut short at its edges): what each
  // square holds. A square left out draws nothing in any blend.
  static constexpr int kBlock = 16;
  enum class Block : std::uint8_t { Empty, Opaque, Mixed };
  struct Blocks {
    std::vector<Block> kinds;
    int columns = 0;
  };
  struct Cell : Judged {
    SDL_Texture* texture = nullptr;  // nullptr when the sprite could not be uploaded
    SDL_Rect rect{};                 // the sub-image within the texture
    const Blocks* blocks = nullptr;  // its squares, where it is judged by squares (the plain look only)
  };

  // Without judging, no sub-image is called opaque and each one's shown box is the whole of it: every copy
  // blends the whole image, the reference against which the shortened copies are checked.
  explicit SpriteTextures(SDL_Renderer* renderer, bool judge = true);
  Cell cell(const Sprite& sprite, int frame, Look look);

 private:
  struct Sheets {
    std::vector<SdlPtr<SDL_Texture>> textures;
    std::vector<Judged> judged;  // by sub-image
    std::vector<Blocks> blocks;  // by sub-image, empty where it is not judged by squares
    int columns = 1, perTexture = 1;
  };
  Sheets upload(const Sprite& sprite, Look look);

  SDL_Renderer* renderer_;
  bool judge_;
  int maxWidth_, maxHeight_;
  std::map<std::pair<const Sprite*, Look>, Sheets> sheets_;
};

}  // namespace rt
