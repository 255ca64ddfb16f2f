/*
 * Registers sprites by name and paints all frames of one together when the first is asked for. A
 * frame number is wrapped by subImageAt but clamped by image.
 */
#include "runtime/assets/Sprite.h"

#include <cmath>

namespace rt {

// fmod is exact for every double, so no whole number type, whose range a frame may leave, is needed.
int Sprite::subImageAt(double frame) const {
  // NaN or infinity would come out of fmod as NaN, which has no defined cast to int.
  if (!std::isfinite(frame)) return 0;
  // fmod keeps the sign of its first argument: with 4 frames, -0.5 floors to -1 and becomes 3,
  // while 5.7 gives 1.
  const double n = frames, wrapped = std::fmod(std::floor(frame), n);
  return static_cast<int>(wrapped < 0 ? wrapped + n : wrapped);
}

const Image& Sprite::image(int frame) const {
  const std::vector<Image>& images = images_.get([this] {
    std::vector<Image> painted;
    painted.reserve(static_cast<size_t>(frames));
    for (int f = 0; f < frames; ++f) {
      Image img(width, height);
      if (paint) paint(img, f);
      painted.push_back(std::move(img));
    }
    return painted;
  });
  if (frame < 0) frame = 0;
  if (frame >= frames) frame = frames - 1;
  return images[static_cast<size_t>(frame)];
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

Registry<Sprite>& Sprites::registry() {
  static Registry<Sprite> r("sprite");
  return r;
}

const Sprite& Sprites::add(Sprite sprite) {
  // With zero frames subImageAt would cast NaN and image would index an empty vector.
  if (sprite.frames < 1) sprite.frames = 1;
  return registry().add(std::move(sprite));
}
const Sprite* Sprites::find(std::string_view name) { return registry().find(name); }
const Sprite& Sprites::get(std::string_view name) { return registry().get(name); }
std::vector<const Sprite*> Sprites::all() { return registry().all(); }

}  // namespace rt
