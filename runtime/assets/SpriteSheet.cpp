#include "runtime/assets/SpriteSheet.h"

#include <algorithm>

namespace rt {

Image spriteSheet(const Sprite& sprite) {
  Image sheet(sprite.width * sprite.frames, sprite.height);
  for (int f = 0; f < sprite.frames; ++f) {
    const Image& frame = sprite.image(f);
    for (int y = 0; y < sprite.height; ++y)
      std::copy_n(&frame.pixels[static_cast<size_t>(y) * frame.width], sprite.width, &sheet.at(f * sprite.width, y));
  }
  return sheet;
}

bool writeSpriteSheet(const Sprite& sprite, const std::string& pngPath) {
  return writePng(spriteSheet(sprite), pngPath);
}

}  // namespace rt
