#pragma once
// Sprites by asset name: size, origin, sub-images, collision box and the painter that draws them.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/assets/Image.h"

namespace rt {

struct Sprite {
  std::string name;
  int width = 1, height = 1;
  double xOrigin = 0, yOrigin = 0;
  int frames = 1;
  // Collision box in the sprite's own pixels (left/top inclusive, right/bottom exclusive), before origin,
  // scale and rotation are applied.
  double boxLeft = 0, boxTop = 0, boxRight = 1, boxBottom = 1;
  // Draws sub-image `frame` into `into` (already sized width x height, transparent).
  std::function<void(Image& into, int frame)> paint;

  // The painted sub-images; painted on first use.
  const Image& image(int frame) const;

 private:
  mutable std::vector<Image> images_;
};

// A sprite whose collision box is the whole image.
Sprite wholeSprite(std::string name, int width, int height, double xOrigin, double yOrigin, int frames,
                   std::function<void(Image& into, int frame)> paint);

// The registry of every sprite of the game. Pointers stay valid for the life of the program.
class Sprites {
 public:
  static const Sprite& add(Sprite sprite);           // replaces nothing: a second add of a name is an error
  static const Sprite* find(std::string_view name);  // nullptr when unknown
  static const Sprite& get(std::string_view name);   // aborts with a clear message when unknown
  static std::vector<const Sprite*> all();

 private:
  static std::vector<std::unique_ptr<Sprite>>& table();
};

}  // namespace rt
