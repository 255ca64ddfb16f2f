#pragma once
// A sprite's registration as one row: its name, size, origin, sub-images, collision box and painter.
#include <functional>
#include <utility>

#include "runtime/assets/Sprite.h"

namespace sprites {

struct SpriteRow {
  const char* name;
  int width, height;
  double xOrigin, yOrigin;
  int frames;
  double boxLeft, boxTop, boxRight, boxBottom;  // in the sprite's own pixels, right and bottom exclusive
  std::function<void(rt::Image&, int)> paint;
};

inline void add(SpriteRow row) {
  rt::Sprite s;
  s.name = row.name;
  s.width = row.width;
  s.height = row.height;
  s.xOrigin = row.xOrigin;
  s.yOrigin = row.yOrigin;
  s.frames = row.frames;
  s.boxLeft = row.boxLeft, s.boxTop = row.boxTop, s.boxRight = row.boxRight, s.boxBottom = row.boxBottom;
  s.paint = std::move(row.paint);
  rt::Sprites::add(std::move(s));
}

}  // namespace sprites
