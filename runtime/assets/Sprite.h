#pragma once
// Sprites by asset name: size, origin, sub-images, collision box and the painter that draws them.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/assets/Image.h"
#include "runtime/assets/Lazy.h"
#include "runtime/assets/Registry.h"

namespace rt {

struct Sprite {
  std::string name;
  int width = 1, height = 1;
  double xOrigin = 0, yOrigin = 0;
  int frames = 1;
  // Collision box in the sprite's own pixels (left/top inclusive, right/bottom exclusive), before origin,
  // scale and rotation are applied.
  double boxLeft = 0, boxTop = 0, boxRight = 1, boxBottom = 1;
  // Draws sub-image `frame` into `into` (already sized width x height, transparent). Painters are pure: the
  // same sub-image comes out the same on any thread, so sprites can be painted side by side.
  std::function<void(Image& into, int frame)> paint;

  // The painted sub-images. The first call paints every one of them; a call from another thread meanwhile
  // waits for that painting instead of painting again.
  const Image& image(int frame) const;
  // The sub-image a frame index selects: its whole part counted round the sub-images, however large or
  // negative it is (0 for one that is not a finite number).
  int subImageAt(double frame) const;

 private:
  Lazy<std::vector<Image>> images_;  // a copy of the sprite paints its own
};

// A sprite whose collision box is the whole image.
Sprite wholeSprite(std::string name, int width, int height, double xOrigin, double yOrigin, int frames,
                   std::function<void(Image& into, int frame)> paint);

// The registry of every sprite of the game (runtime/assets/Registry.h). Finding and painting are safe from
// any thread.
class Sprites {
 public:
  static const Sprite& add(Sprite sprite);           // replaces nothing: a second add of a name is an error
  static const Sprite* find(std::string_view name);  // nullptr when unknown
  static const Sprite& get(std::string_view name);   // aborts with a clear message when unknown
  static std::vector<const Sprite*> all();           // in the order they were registered

 private:
  static Registry<Sprite>& registry();
};

}  // namespace rt
