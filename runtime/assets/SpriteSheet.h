#pragma once
// A sprite's sub-images side by side, left to right with no padding, so a map editor can cut it back into
// tiles of the sprite's own size.
#include <string>
#include <utility>
#include <vector>

#include "runtime/assets/Image.h"
#include "runtime/assets/Sprite.h"

namespace rt {

Image spriteSheet(const Sprite& sprite);
// Returns false (and says why on stderr) when the PNG cannot be written.
bool writeSpriteSheet(const Sprite& sprite, const std::string& pngPath);

// The sheet's file name: "<sprite>.png".
std::string sheetFileName(const Sprite& sprite);
// What a Tiled tileset that cuts the sheet into the sprite's sub-images says: each of its numbers by Tiled's key.
std::vector<std::pair<std::string, long long>> sheetTilesetNumbers(const Sprite& sprite);

}  // namespace rt
