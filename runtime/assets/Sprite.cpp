#include "runtime/assets/Sprite.h"

#include <cstdio>
#include <cstdlib>

namespace rt {

const Image& Sprite::image(int frame) const {
  if (images_.empty()) {
    images_.reserve(static_cast<size_t>(frames));
    for (int f = 0; f < frames; ++f) {
      Image img(width, height);
      if (paint) paint(img, f);
      images_.push_back(std::move(img));
    }
  }
  if (frame < 0) frame = 0;
  if (frame >= frames) frame = frames - 1;
  return images_[static_cast<size_t>(frame)];
}

Sprite wholeSprite(std::string name, int width, int height, double xOrigin, double yOrigin, int frames,
                   std::function<void(Image& into, int frame)> paint) {
  Sprite s;
  s.name = std::move(name);
  s.width = width;
  s.height = height;
  s.xOrigin = xOrigin;
  s.yOrigin = yOrigin;
  s.frames = frames;
  s.boxRight = width;
  s.boxBottom = height;
  s.paint = std::move(paint);
  return s;
}

std::vector<std::unique_ptr<Sprite>>& Sprites::table() {
  static std::vector<std::unique_ptr<Sprite>> t;
  return t;
}

const Sprite& Sprites::add(Sprite sprite) {
  if (find(sprite.name)) {
    std::fprintf(stderr, "sprite registered twice: %s\n", sprite.name.c_str());
    std::abort();
  }
  if (sprite.frames < 1) sprite.frames = 1;
  table().push_back(std::make_unique<Sprite>(std::move(sprite)));
  return *table().back();
}

const Sprite* Sprites::find(std::string_view name) {
  for (const auto& s : table())
    if (s->name == name) return s.get();
  return nullptr;
}

const Sprite& Sprites::get(std::string_view name) {
  if (const Sprite* s = find(name)) return *s;
  std::fprintf(stderr, "unknown sprite: %.*s\n", static_cast<int>(name.size()), name.data());
  std::abort();
}

std::vector<const Sprite*> Sprites::all() {
  std::vector<const Sprite*> r;
  for (const auto& s : table()) r.push_back(s.get());
  return r;
}

}  // namespace rt
