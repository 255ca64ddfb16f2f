#pragma once
// What the art tests look at in a painted sprite: its pixels, where it is drawn, how light it is.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "runtime/assets/Painter.h"
#include "runtime/assets/Sprite.h"

namespace art_test {

constexpr int kScreenWidth = 800, kScreenHeight = 480;
// The smallest area a finger can be trusted to hit on the 800 x 480 screen.
constexpr double kFinger = 48;

inline const rt::Sprite& sprite(const char* name) { return rt::Sprites::get(name); }

inline rt::Image paint(const rt::Sprite& s, int frame) {
  rt::Image image(s.width, s.height);
  s.paint(image, frame);
  return image;
}

inline int difference(rt::Argb a, rt::Argb b) {
  return std::abs(rt::alphaOf(a) - rt::alphaOf(b)) + std::abs(rt::redOf(a) - rt::redOf(b)) +
         std::abs(rt::greenOf(a) - rt::greenOf(b)) + std::abs(rt::blueOf(a) - rt::blueOf(b));
}

// The share of pixels that differ visibly between two images of one size.
inline double changed(const rt::Image& a, const rt::Image& b) {
  int n = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) n += difference(a.pixels[i], b.pixels[i]) > 48;
  return static_cast<double>(n) / static_cast<double>(a.pixels.size());
}

// WCAG relative luminance, from 0 (black) to 1 (white).
inline double luminance(rt::Argb c) {
  auto linear = [](int v) {
    const double s = v / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(rt::redOf(c)) + 0.7152 * linear(rt::greenOf(c)) + 0.0722 * linear(rt::blueOf(c));
}

// Where an image has pixels at least `minAlpha` opaque, relative to the sprite's origin: left and top
// inclusive, right and bottom exclusive. Empty when nothing is.
struct Extent {
  double left = 0, top = 0, right = 0, bottom = 0;
  bool empty() const { return right <= left; }
};
inline Extent extent(const rt::Sprite& s, const rt::Image& image, int minAlpha = 24) {
  int x0 = image.width, y0 = image.height, x1 = 0, y1 = 0;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      if (rt::alphaOf(image.at(x, y)) >= minAlpha) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x + 1);
        y1 = std::max(y1, y + 1);
      }
  if (x1 <= x0) return {};
  return {x0 - s.xOrigin, y0 - s.yOrigin, x1 - s.xOrigin, y1 - s.yOrigin};
}

// The mean luminance over a rectangle of an image given relative to the sprite's origin, transparency counted as
// what lies under it: black.
inline double meanLuminance(const rt::Sprite& s, const rt::Image& image, const Extent& area) {
  double sum = 0;
  int n = 0;
  for (int y = static_cast<int>(area.top + s.yOrigin); y < static_cast<int>(area.bottom + s.yOrigin); ++y)
    for (int x = static_cast<int>(area.left + s.xOrigin); x < static_cast<int>(area.right + s.xOrigin); ++x) {
      const rt::Argb p = image.at(x, y);
      sum += luminance(p) * rt::alphaOf(p) / 255.0;
      ++n;
    }
  return n ? sum / n : 0;
}

// How a picture's body looks, its outline and shadows left out (its fully opaque pixels that are not near
// black): how light it is on average, and the share of its pixels that have next to no colour of their own.
// What a tint colours faithfully is light and grey.
struct Tone {
  int pixels = 0;
  double lightness = 0, greyShare = 0;
};
inline Tone toneOf(const rt::Image& image) {
  Tone t;
  int grey = 0;
  for (rt::Argb p : image.pixels) {
    if (rt::alphaOf(p) < 250 || luminance(p) < 0.05) continue;
    ++t.pixels;
    t.lightness += luminance(p);
    const int hi = std::max({rt::redOf(p), rt::greenOf(p), rt::blueOf(p)});
    const int lo = std::min({rt::redOf(p), rt::greenOf(p), rt::blueOf(p)});
    grey += hi - lo <= 40;
  }
  if (t.pixels) {
    t.lightness /= t.pixels;
    t.greyShare = static_cast<double>(grey) / t.pixels;
  }
  return t;
}

// The sprite's collision box relative to its origin.
inline Extent box(const rt::Sprite& s) {
  return {s.boxLeft - s.xOrigin, s.boxTop - s.yOrigin, s.boxRight - s.xOrigin, s.boxBottom - s.yOrigin};
}

}  // namespace art_test
