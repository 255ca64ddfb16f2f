#pragma once
// What the story's pictures are painted with: the intro pages and the ending share a sky, the land and its
// rock and dunes, Zudoz and his family, their hut and the fortress far off.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <numbers>
#include <vector>

#include "runtime/assets/Image.h"
#include "runtime/assets/Painter.h"

namespace story {

constexpr float kPi = std::numbers::pi_v<float>;

// Colours as floats: the big pictures mix several tones into every pixel, in these, and turn each pixel into
// ARGB once.
struct Rgb {
  float r = 0, g = 0, b = 0;
};
constexpr Rgb rgb(rt::Argb c) {
  return {static_cast<float>(c >> 16 & 0xFF), static_cast<float>(c >> 8 & 0xFF), static_cast<float>(c & 0xFF)};
}
constexpr Rgb lerp(const Rgb& a, const Rgb& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
inline rt::Argb argb(const Rgb& c) {  // opaque
  auto channel = [](float v) {
    const int i = static_cast<int>(v + 0.5f);
    return static_cast<rt::Argb>(i < 0 ? 0 : i > 255 ? 255 : i);
  };
  return 0xFF000000 | channel(c.r) << 16 | channel(c.g) << 8 | channel(c.b);
}
// rt::withAlpha for an opaque colour, inlined for the per-pixel work.
inline rt::Argb covered(rt::Argb opaque, float cover) {
  return (opaque & 0x00FFFFFF) | static_cast<rt::Argb>(cover * 255 + 0.5f) << 24;
}
// rt::smoothstep, inlined for the per-pixel work.
inline float smooth(float e0, float e1, float v) {
  const float t = std::clamp((v - e0) / (e1 - e0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

// Rows from `top` to `bottom` along the colour stops, opaque; above and below, the end colours.
void sky(rt::Image& image, std::initializer_list<rt::Argb> stops, float top, float bottom);

// A line of land against the sky: its height at every column, a base with waves of noise on it.
std::vector<float> skyline(int width, float base, float amplitude, float cell, std::uint32_t seed, int octaves = 3);

// Everything below `line` down to `bottom` (the image's bottom when empty; give it where nearer land covers the
// rest), column by column, in the colour `colourAt` gives for a pixel and its depth below the line; the line's
// edge is anti-aliased.
template <class Tone>  // Rgb(float x, float y, float depth)
void land(rt::Image& image, const std::vector<float>& line, const Tone& colourAt,
          const std::vector<float>& bottom = {}) {
  for (int x = 0; x < image.width; ++x) {
    const float top = line[static_cast<size_t>(x)];
    const int end =
        bottom.empty() ? image.height : std::min(image.height, static_cast<int>(bottom[static_cast<size_t>(x)]) + 2);
    for (int y = std::max(0, static_cast<int>(std::floor(top))); y < end; ++y) {
      const float fx = static_cast<float>(x) + 0.5f, fy = static_cast<float>(y) + 0.5f;
      const float cover = std::clamp(static_cast<float>(y + 1) - top, 0.0f, 1.0f);
      const rt::Argb c = argb(colourAt(fx, fy, std::max(0.0f, fy - top)));
      rt::Argb& p = image.at(x, y);
      p = cover >= 1 ? c : rt::over(rt::withAlpha(c, cover), p);
    }
  }
}
template <class Tone>
void land(rt::Image& image, const std::vector<float>& line, float bottom, const Tone& colourAt) {
  land(image, line, colourAt, std::vector<float>(line.size(), bottom));
}

// A smooth value over a picture, computed every `step` pixels and interpolated in between: for noise with large
// cells as good as computing it at every pixel, and far cheaper.
class Field {
 public:
  Field(int width, int height, int step, const std::function<float(float x, float y)>& valueAt);
  float at(float x, float y) const {
    const float gx = std::clamp(x * perStep_, 0.0f, maxColumn_), gy = std::clamp(y * perStep_, 0.0f, maxRow_);
    const int c = static_cast<int>(gx), r = static_cast<int>(gy);
    const float tx = gx - static_cast<float>(c), ty = gy - static_cast<float>(r);
    const float* v = &values_[static_cast<size_t>(r * columns_ + c)];
    const float top = v[0] + (v[1] - v[0]) * tx, bottom = v[columns_] + (v[columns_ + 1] - v[columns_]) * tx;
    return top + (bottom - top) * ty;
  }

 private:
  int columns_, rows_;
  float perStep_, maxColumn_, maxRow_;
  std::vector<float> values_;
};

// A different value in [0, 1) for every pixel: the finest grain.
inline float grain(float x, float y, std::uint32_t seed) {
  std::uint32_t h = static_cast<std::uint32_t>(static_cast<int>(std::floor(x))) * 0x9E3779B1U ^
                    static_cast<std::uint32_t>(static_cast<int>(std::floor(y))) * 0x85EBCA77U ^ seed * 0xC2B2AE3DU;
  h ^= h >> 15;
  h *= 0x2C1B3C6DU;
  h ^= h >> 12;
  return static_cast<float>(h >> 8) * (1.0f / 16777216.0f);
}

// Rock lit from the top-left, its faces made of noise; `stretch` above 1 draws them into upright grooves, and
// `ledges` (0 to 1) lays bands of strata across.
class Rock {
 public:
  Rock(int width, int height, rt::Argb light, rt::Argb dark, float cell, float stretch, float ledges,
       std::uint32_t seed);
  Rgb at(float x, float y) const;

 private:
  Rgb light_, dark_, lit_, ledgeLit_;
  float ledges_;
  std::uint32_t seed_;
  Field slope_, band_;
};

// Grass seen from the side: patches of tone across it, and blades standing up in it.
class Grass {
 public:
  Grass(int width, int height, float patchCell, std::uint32_t seed);
  float patch(float x, float y) const { return patch_.at(x, y); }
  float blade(float x, float y) const;

 private:
  std::vector<float> phases_;
  Field patch_;
};

// Rows of dunes over a plain from the horizon down to `bottom`: far rows low and hazy, near ones tall, with a
// lit crest and a shaded lee.
struct DuneTones {
  rt::Argb crest, body, lee, haze;
};
void dunes(rt::Image& image, float horizon, float bottom, int rows, const DuneTones& tones, std::uint32_t seed);

// A soft round light over an opaque picture, `strength` at its centre and fading out to nothing at `radius`;
// only above `bottom`, where the land painted later does not cover it.
void glow(rt::Image& image, rt::Point centre, float radius, rt::Argb colour, float strength, float bottom);

// Zudoz and his family, dogs seen from the side, drawn as the game draws Zudoz himself. `height` is from the
// ground to the top of the head.
struct Dog {
  rt::Point feet;
  float height = 30;
  float facing = 1;  // 1 right, -1 left
  rt::Argb coat = 0, ear = 0, cream = 0;
  rt::Argb scarf = 0;      // none when 0
  float stride = 0;        // 0 standing, 1 legs far apart
  float wag = 0;           // the tail from down (-1) to up (1)
  bool pack = false;       // the saddle bag of the journey
  bool pawRaised = false;  // a front paw lifted to wave
  bool drinking = false;   // the head down to the water
};
// Painted on a layer of its own with the outline, then laid over the picture.
void dog(rt::Image& image, const Dog& d);

// The family's coats.
struct Coat {
  rt::Argb coat, ear, cream, scarf;
};
extern const Coat kZudoz, kFather, kMother, kSister, kGrandfather;
Dog dressed(const Coat& coat, Dog d);

// A round hut of clay with a grass roof; its door is lit from inside when `lit`. `base` is the middle of its
// foot.
void hut(rt::Image& image, rt::Point base, float width, bool lit);

// The fortress as a silhouette against the sky: walls, towers and its dome. `base` is the middle of its foot.
void fortress(rt::Canvas& canvas, rt::Point base, float scale, rt::Argb colour, rt::Argb windows);

// The picture as a plate: darker toward its edges, its corners rounded off, a thin frame round it.
void plate(rt::Image& image, float radius, rt::Argb frame);

// Paints over an opaque picture where `mask` covers it, in the colour `colourAt` gives for a pixel: the cheap way
// for large areas.
template <class Colour>  // Rgb(float x, float y)
void paint(rt::Image& image, const rt::Coverage& mask, const Colour& colourAt) {
  const int x0 = std::max(0, mask.x), x1 = std::min(image.width, mask.x + mask.w);
  const int y0 = std::max(0, mask.y), y1 = std::min(image.height, mask.y + mask.h);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (const float cover = mask.cover[static_cast<size_t>((y - mask.y) * mask.w + (x - mask.x))]; cover > 0) {
        rt::Argb& p = image.at(x, y);
        const Rgb c = colourAt(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
        p = argb(cover >= 1 ? c : lerp(rgb(p), c, cover));
      }
}

// Lays `layer` over `image` with its top-left corner at (x, y).
void lay(rt::Image& image, const rt::Image& layer, int x, int y);

}  // namespace story
