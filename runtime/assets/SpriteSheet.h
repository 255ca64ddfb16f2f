#pragma once
// A sprite's sub-images side by side, left to right with no padding, so a map editor can cut it back into
// tiles of the sprite's own size.
#include <string>

#include "runtime/assets/Image.h"
#include "runtime/assets/Sprite.h"

namespace rt {

Image spriteSheet(const Sprite& sprite);
// Returns false (and says why on stderr) when the PNG cannot be written.
bool writeSpriteSheet(const Sprite& sprite, const std::string& pngPath);

}  // namespace rt
