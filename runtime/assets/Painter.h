#pragma once
// The painter every sprite of the game is drawn with: anti-aliased shapes, gradients, soft shading, outlines,
// shadows and seeded noise, all deterministic so the same code paints the same pixels on every machine.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <vector>

#include "runtime/assets/Hash.h"
#include "runtime/assets/Image.h"

namespace rt {

using Argb = std::uint32_t;  // 0xAARRGGBB, straight alpha

constexpr Argb argb(int a, int r, int g, int b) {
  return static_cast<Argb>(a) << 24 | static_cast<Argb>(r) << 16 | static_cast<Argb>(g) << 8 | static_cast<Argb>(b);
}
constexpr int alphaOf(Argb c) { return static_cast<int>(c >> 24); }
constexpr int redOf(Argb c) { return static_cast<int>(c >> 16 & 0xFF); }
constexpr int greenOf(Argb c) { return static_cast<int>(c >> 8 & 0xFF); }
constexpr int blueOf(Argb c) { return static_cast<int>(c & 0xFF); }

Argb mix(Argb a, Argb b, float t);    // every channel from a (t = 0) to b (t = 1)
Argb withAlpha(Argb c, float alpha);  // c's colour, its alpha times `alpha`
Argb over(Argb src, Argb dst);        // source-over with straight alpha
// 0 up to e0, 1 from e1, an S-curve between: soft thresholds for masks and textures.
float smoothstep(float e0, float e1, float v);
// Along colour stops spread evenly over t in [0, 1].
Argb ramp(std::span<const Argb> stops, float t);
inline Argb ramp(std::initializer_list<Argb> stops, float t) { return ramp(std::span(stops.begin(), stops.size()), t); }

// A tiny seeded generator of our own; no std:: distributions, so art is the same with every library.
class Dice {
 public:
  explicit Dice(std::uint32_t seed) : state_(seed) {}
  std::uint32_t next();
  float real();                   // [0, 1)
  float range(float a, float b);  // [a, b)
  int whole(int lo, int hi);      // [lo, hi]

 private:
  std::uint32_t state_;
};

// Smooth gradient noise in [0, 1] on a lattice of `cell` pixels. With a period (in pixels, a multiple of the
// cell) the noise repeats, which is what lets a tile wrap without a seam.
float noise(float x, float y, float cell, std::uint32_t seed, int period = 0);
// Octaves of noise, each with half the cell and half the weight of the one before.
float fractalNoise(float x, float y, float cell, int octaves, std::uint32_t seed, int period = 0);

struct Point {
  float x = 0, y = 0;
};

// Closed contours of straight edges; curves are flattened when made. Overlapping contours add up to their
// union when filled.
struct Path {
  std::vector<std::vector<Point>> contours;

  static Path rect(float x, float y, float w, float h);
  static Path roundRect(float x, float y, float w, float h, float radius);
  static Path circle(float cx, float cy, float r);
  static Path ellipse(float cx, float cy, float rx, float ry);
  static Path polygon(std::vector<Point> points);
  static Path line(Point a, Point b, float width);  // round caps
  static Path polyline(const std::vector<Point>& points, float width, bool closed = false);

  Path& add(const Path& other);
  Path moved(float dx, float dy) const;
  Path rotated(float degrees, Point about) const;  // counter-clockwise on screen, like the game's angles
  Path outlined(float width) const;                // a band of `width` centred on every contour
};

// Coverage in [0, 1] over a rectangle of the image.
struct Coverage {
  int x = 0, y = 0, w = 0, h = 0;
  std::vector<float> cover;

  float at(int px, int py) const {
    px -= x;
    py -= y;
    return px < 0 || py < 0 || px >= w || py >= h ? 0.0f : cover[static_cast<size_t>(py) * w + px];
  }
  Coverage times(const Coverage& other) const;  // the intersection of two masks
};

// A colour source: solid, linear or radial gradient, or a pattern computed per pixel (stone, grain). Gradients
// blend in premultiplied space, so a fade to transparent keeps its colour instead of going grey.
class Paint {
 public:
  Paint(Argb solid) : kind_(Kind::Solid), c0_(solid), c1_(solid) {}  // implicit: a colour is a paint
  static Paint linear(Point from, Argb fromColour, Point to, Argb toColour);
  static Paint radial(Point centre, float radius, Argb inner, Argb outer);
  static Paint pattern(std::function<Argb(float x, float y)> colourAt);
  Argb at(float x, float y) const;  // at a pixel's centre: x + 0.5, y + 0.5

 private:
  enum class Kind { Solid, Linear, Radial, Pattern };
  Paint(Kind kind, Point p0, Point p1, float radius, Argb c0, Argb c1)
      : kind_(kind), p0_(p0), p1_(p1), radius_(radius), c0_(c0), c1_(c1) {}
  Kind kind_;
  Point p0_, p1_;
  float radius_ = 1;
  Argb c0_, c1_;
  std::function<Argb(float, float)> pattern_;
};

// How shade() lights a shape: toward `lit` on the side facing the top-left, toward `dark` away from it.
struct Light {
  Argb lit = 0xFFFFF1D2;
  Argb dark = 0xFF2A1F35;
  float strength = 0.35f;
  int rim = 0;          // how deep the lit and shaded rim reaches in, in pixels; 0 picks one from the shape's size
  float across = 0.6f;  // how much the light also falls off over the whole shape, beside the rim
};

class Canvas {
 public:
  explicit Canvas(Image& image) : image_(image) {}

  // On a tile, shapes that leave one edge come back in at the opposite one, so the tile repeats seamlessly.
  // A wrapped shape should be no larger than the image.
  void setWrap(bool wrap) { wrap_ = wrap; }

  Coverage mask(const Path& shape) const;

  void fill(const Path& shape, const Paint& paint);
  void fill(const Coverage& mask, const Paint& paint);
  void stroke(const Path& shape, float width, const Paint& paint);

  // Soft volume: lightens what lies inside `within` toward the light and darkens it away from it, both over the
  // whole shape and along its rim.
  void shade(const Coverage& within, const Light& light = {});
  // A soft glint of light at `at`, kept inside `within`.
  void highlight(const Coverage& within, Point at, float radius, float strength, Argb colour = 0xFFFFFBEF);
  // A blurred shape in `colour`: a ground shadow. Over what is drawn (draw it first, as under a pebble on a
  // tile), or behind it (draw it last, under an outlined character, so the outline leaves it alone).
  enum class Layer { Over, Behind };
  void softShadow(const Path& shape, float blur, Argb colour, Layer layer = Layer::Over);
  // A shadow of everything drawn so far, offset and blurred, put behind it.
  void dropShadow(float dx, float dy, float blur, Argb colour);
  // Grows what is drawn by `width` pixels and fills that ring with `colour`, behind the drawing.
  void outline(int width, Argb colour);

 private:
  Coverage alphaMask() const;          // everything drawn so far
  bool place(int& px, int& py) const;  // folds onto the tile when wrapping; false when off the image
  void behind(const Coverage& mask, Argb colour);
  Image& image_;
  bool wrap_ = false;
};

}  // namespace rt
