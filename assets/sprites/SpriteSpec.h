#pragma once
// A sprite's registration as one row: its name, size, origin, sub-images, collision box and painter.
#include <functional>
#include <utility>

#include "runtime/assets/Sprite.h"

namespace sprites {

struct Spec {
  const char* name;
  int width, height;
  double xOrigin, yOrigin;
  int frames;
  double boxLeft, boxTop, boxRight, boxBottom;  // in the sprite's own pixels, right and bottom exclusive
  std::function<void(rt::Image&, int)> paint;
};

inline void add(Spec spec) {
  rt::Sprite s;
  s.name = spec.name;
  s.width = spec.width;
  s.height = spec.height;
  s.xOrigin = spec.xOrigin;
  s.yOrigin = spec.yOrigin;
  s.frames = spec.frames;
  s.boxLeft = spec.boxLeft, s.boxTop = spec.boxTop, s.boxRight = spec.boxRight, s.boxBottom = spec.boxBottom;
  s.paint = std::move(spec.paint);
  rt::Sprites::add(std::move(s));
}

}  // namespace sprites
