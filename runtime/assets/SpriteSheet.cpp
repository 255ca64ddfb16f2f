/*
 * Copies a sprite's painted sub-images into one row, writes that as a PNG, and gives the tileset
 * numbers that must match this layout.
 */
#include "runtime/assets/SpriteSheet.h"

#include <algorithm>

namespace rt {

Image spriteSheet(const Sprite& sprite) {
  Image sheet(sprite.width * sprite.frames, sprite.height);
  for (int f = 0; f < sprite.frames; ++f) {
    const Image& frame = sprite.image(f);
    // Row by row, because a sheet row spans all the sub-images: at width 16, sub-image 2 fills x
    // 32 to 47.
    for (int y = 0; y < sprite.height; ++y)
      std::copy_n(&frame.pixels[static_cast<size_t>(y) * frame.width], sprite.width, &sheet.at(f * sprite.width, y));
  }
  return sheet;
}

bool writeSpriteSheet(const Sprite& sprite, const std::string& pngPath) {
  return writePng(spriteSheet(sprite), pngPath);
}

std::string sheetFileName(const Sprite& sprite) { return sprite.name + ".png"; }

std::vector<std::pair<std::string, long long>> sheetTilesetNumbers(const Sprite& sprite) {
  const long long width = sprite.width, height = sprite.height, frames = sprite.frames;
  // A single row makes columns equal tilecount; three sub-images 16 wide give imagewidth 48.
  return {{"imagewidth", width * frames}, {"imageheight", height}, {"columns", frames}, {"tilecount", frames},
          {"tilewidth", width},           {"tileheight", height},  {"margin", 0},       {"spacing", 0}};
}

}  // namespace rt
