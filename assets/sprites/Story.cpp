/*
 * Paints the pieces of large story pictures straight into pixels, back to front. `sky` overwrites
 * whole rows and so belongs first, `dunes` and `glow` mix their colours over what is there, and
 * `plate` belongs last, since it writes alpha into the corners while `glow` makes opaque again the
 * pixels it touches. `Rock` and `Grass` do their slow noise work in their constructors and then
 * answer cheaply for each pixel. `dog` and `hut` paint on a small layer of their own and hand it
 * to `lay`, while `fortress` draws on the caller's canvas. The one state kept between calls is the
 * per-thread table in `plate`.
 */
#include "assets/sprites/Story.h"

#include <algorithm>
#include <cmath>

#include "assets/Palette.h"

namespace story {

// The ramp is sampled at the middle of each row: from top 0 to bottom 100, row 49 gets 0.495.
// `top` and `bottom` must differ, as their distance is the divisor.
void sky(rt::Image& image, std::initializer_list<rt::Argb> stops, float top, float bottom) {
  for (int y = 0; y < image.height; ++y) {
    // Alpha is forced to full because the mixing done later on these pixels, by `argb` for one,
    // works on opaque colours.
    const rt::Argb c = rt::ramp(stops, (static_cast<float>(y) + 0.5f - top) / (bottom - top)) | 0xFF000000;
    std::fill_n(image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * image.width, image.width, c);
  }
}

// Noise of 0.5 leaves the line at `base`, and more lifts it, since y grows downward: with
// amplitude 10, noise of 0.75 gives `base` - 5. The noise is read along a single row, so `cell`
// sets the width of the waves and `seed` alone tells one line from another.
std::vector<float> skyline(int width, float base, float amplitude, float cell, std::uint32_t seed, int octaves) {
  std::vector<float> line(static_cast<size_t>(width));
  for (int x = 0; x < width; ++x)
    line[static_cast<size_t>(x)] =
        base - amplitude * 2 * (rt::fractalNoise(static_cast<float>(x) + 0.5f, 0.5f, cell, octaves, seed) - 0.5f);
  return line;
}

// The grid reaches past the picture so that every pixel has a sample on both sides: width 50 at
// step 8 gives 8 columns, at 0 to 56. `maxColumn_` and `maxRow_` stop just short of the last
// sample, here at 6.999, so `at` truncates to column 6 at most and may still read column 7. They
// are worked out from `columns_` and `rows_`, which therefore have to stay declared before them.
Field::Field(int width, int height, int step, const std::function<float(float, float)>& valueAt)
    : columns_(width / step + 2),
      rows_(height / step + 2),
      perStep_(1.0f / static_cast<float>(step)),
      maxColumn_(static_cast<float>(columns_ - 1) - 0.001f),
      maxRow_(static_cast<float>(rows_ - 1) - 0.001f),
      values_(static_cast<size_t>(columns_ * rows_)) {
  // `valueAt` is called here and not kept, so a caller's lambda may capture locals by reference.
  // The samples lie row by row, the layout `at` relies on when it steps down one row by adding
  // `columns_`.
  for (int r = 0; r < rows_; ++r)
    for (int c = 0; c < columns_; ++c)
      values_[static_cast<size_t>(r * columns_ + c)] =
          valueAt(static_cast<float>(c * step), static_cast<float>(r * step));
}

// Cliff rock: broad faces lit by their slope, a fine grain, and ledges across it whose tops catch the light.
namespace {

// How the rock's faces turn toward the light: their rise toward the top-left, from the faces sampled on a grid
// (closer where upright grooves make them narrow) and compared with their neighbours along the diagonal.
Field slopes(int width, int height, float cell, float stretch, std::uint32_t seed) {
  // About five samples to each noise cell as narrowed by `stretch`, within 2 to 6 pixels: cell 20
  // gives 8, held to 6, and with stretch 2 it gives 4.
  const int step = std::clamp(static_cast<int>(cell * 2 / stretch / 5), 2, 6);
  const float s = static_cast<float>(step);
  // Two steps larger than the picture, because the comparison below reads two steps further right
  // and down, up to this grid's last column and row.
  const Field faces(width + 2 * step, height + 2 * step, step, [=](float x, float y) {
    return rt::fractalNoise((x - s) * stretch, y - s, cell * 2, 2, seed);  // a step up and left of (x, y)
  });
  // As `faces` is shifted by one step, the two reads are the noise one step up-left and one step
  // down-right of (x, y), so the slope is centred on the pixel. Dividing by `s` keeps its strength
  // much the same whatever the step. The clamp limits how far `Rock::at` can mix: 0.35 toward the
  // light, 0.3 toward the shade.
  return Field(width, height, step, [&](float x, float y) {
    const float rise = faces.at(x, y) - faces.at(x + 2 * s, y + 2 * s);
    return std::clamp(rise * cell * 0.32f / s, -0.3f, 0.35f);
  });
}

}  // namespace

// `band_` counts strata downward, one for each 1.3 cells, bent by broad noise. It stores the
// running count and not its fraction, because interpolating across the drop from 1 back to 0 would
// smear every ledge. The faces, the grain and the bands take `seed`, `seed` + 1 and `seed` + 2, so
// their patterns do not coincide.
Rock::Rock(int width, int height, rt::Argb light, rt::Argb dark, float cell, float stretch, float ledges,
           std::uint32_t seed)
    : light_(rgb(light)),
      dark_(rgb(dark)),
      lit_(rgb(rt::mix(light, pal::kHighlight, 0.4f))),
      ledgeLit_(rgb(rt::mix(light, pal::kHighlight, 0.3f))),
      ledges_(ledges),
      seed_(seed),
      slope_(slopes(width, height, cell, stretch, seed)),
      band_(width, height, 8,
            [=](float x, float y) { return y / (cell * 1.3f) + 0.9f * rt::noise(x, y, cell * 3, seed + 2); }) {}

// Starts from a mix 0.25 to 0.45 of the way from light to dark, varied by the grain, then leans it
// toward the lit tone or the shade by the sign of the slope.
Rgb Rock::at(float x, float y) const {
  constexpr Rgb kShade = rgb(pal::kShadow);
  const float slope = slope_.at(x, y);
  Rgb c = lerp(light_, dark_, 0.35f + 0.2f * (grain(x, y, seed_ + 1) - 0.5f));
  c = slope > 0 ? lerp(c, lit_, slope) : lerp(c, kShade, -slope);
  const float band = band_.at(x, y);
  // The fraction is 0 at a ledge's top and grows downward. With cell 20 a band is about 26 pixels
  // tall: the first 2 or so are lit, and the shade below them fades out by about 6.5. With
  // `ledges_` at 0 both mixes have weight 0 and the rock stays plain.
  const float ledge = band - std::floor(band);
  if (ledge < 0.07f) return lerp(c, ledgeLit_, 0.35f * ledges_);
  return lerp(c, kShade, 0.35f * ledges_ * (1 - smooth(0.07f, 0.25f, ledge)));
}

// One phase for each pixel column, so neighbouring blades do not rise and fall together; only the
// slowly changing patches go through a `Field`. `blade` needs at least one column.
Grass::Grass(int width, int height, float patchCell, std::uint32_t seed)
    : phases_(static_cast<size_t>(width)),
      patch_(width, height, 6, [=](float x, float y) { return rt::fractalNoise(x, y, patchCell, 2, seed); }) {
  for (int x = 0; x < width; ++x) phases_[static_cast<size_t>(x)] = grain(static_cast<float>(x), 0, seed + 1);
}

// Every column a blade, its tone rising and falling along it from a phase of its own.
float Grass::blade(float x, float y) const {
  // The lower clamp comes before the cast, since a negative float has no valid conversion to an
  // unsigned type; the upper one lets x run past the right edge and reuse the last blade.
  const size_t column = std::min(phases_.size() - 1, static_cast<size_t>(std::max(0.0f, x)));
  // A triangle wave that repeats about every 18 pixels (1 / 0.055): a fraction of 0 gives 1, 0.25
  // gives 0.5, 0.5 gives 0, and then it climbs back.
  const float t = y * 0.055f + phases_[column];
  return std::abs((t - std::floor(t)) * 2 - 1);
}

// Needs at least two rows, as `rows` - 1 is a divisor. Rows are painted from far to near, each
// covering the foot of the one behind it.
void dunes(rt::Image& image, float horizon, float bottom, int rows, const DuneTones& tones, std::uint32_t seed) {
  // All crests are worked out before any painting, because each row needs the next one's line to
  // know where it may stop.
  std::vector<std::vector<float>> crests;
  for (int i = 0; i < rows; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(rows - 1);  // 0 far, 1 near
    // The power crowds the far rows together near the horizon. From horizon 100 to bottom 200 in
    // five rows, the bases are about 102, 114.5, 137, 167 and 202.
    const float base = horizon + (bottom - horizon) * std::pow(t, 1.5f) + 2;
    crests.push_back(skyline(image.width, base, 2 + 20 * t, 24 + 60 * t, seed + static_cast<std::uint32_t>(i), 4));
  }
  const Rgb crestTone = rgb(tones.crest), body = rgb(tones.body), lee = rgb(tones.lee), haze = rgb(tones.haze);
  for (int i = 0; i < rows; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(rows - 1);
    // An estimate of how much of this row shows above the next, from the slope of the power curve
    // used for the bases. In the same example the second row gets about 20 pixels, and its lee
    // starts at 6 and is deepest at 20.
    const float gap =
        (bottom - horizon) * 1.5f * std::pow(t + 1.0f / static_cast<float>(rows), 0.5f) / static_cast<float>(rows);
    // The farthest row keeps a fifth of its own colour and is haze for the rest; the nearest has
    // no haze.
    const float clear = 0.2f + 0.8f * t;
    // Each row only down to where the next one covers it.
    const std::vector<float> next = i + 1 < rows ? crests[static_cast<size_t>(i + 1)] : std::vector<float>{};
    // `land` goes slightly past the next crest, so that crest's soft edge blends with this row and
    // not with the sky. The last row passes an empty line and runs to the bottom of the image.
    land(
        image, crests[static_cast<size_t>(i)],
        [&](float, float, float d) {
          const Rgb c = lerp(lerp(crestTone, body, smooth(0, 1.5f + 5 * t, d)), lee, 0.7f * smooth(gap * 0.3f, gap, d));
          return lerp(haze, c, clear);
        },
        next);
  }
}

// The loops cover just the part of the circle's square that lies inside the image and above
// `bottom`, so the centre may be outside the picture. `radius` must be above 0. The light falls
// off in a straight line: strength 0.6 adds 0.3 halfway out.
void glow(rt::Image& image, rt::Point centre, float radius, rt::Argb colour, float strength, float bottom) {
  const Rgb light = rgb(colour);
  const int x0 = std::max(0, static_cast<int>(centre.x - radius));
  const int x1 = std::min(image.width, static_cast<int>(centre.x + radius) + 1);
  const int y0 = std::max(0, static_cast<int>(centre.y - radius));
  const int y1 = std::min({image.height, static_cast<int>(centre.y + radius) + 1, static_cast<int>(bottom) + 1});
  const float perRadius = 1 / radius;
  for (int y = y0; y < y1; ++y) {
    const float dy = (static_cast<float>(y) + 0.5f - centre.y) * perRadius;
    for (int x = x0; x < x1; ++x) {
      const float dx = (static_cast<float>(x) + 0.5f - centre.x) * perRadius, d2 = dx * dx + dy * dy;
      // Skips the square's corners before the square root is taken, and keeps the weight below
      // from turning negative.
      if (d2 >= 1) continue;
      rt::Argb& p = image.at(x, y);
      p = argb(lerp(rgb(p), light, strength * (1 - std::sqrt(d2))));
    }
  }
}

// Clips pixel by pixel, so x and y may be negative and the layer may hang over any edge; `dog` and
// `hut` rely on this for figures partly out of the picture.
void lay(rt::Image& image, const rt::Image& layer, int x, int y) {
  for (int ly = 0; ly < layer.height; ++ly) {
    const int iy = y + ly;
    if (iy < 0 || iy >= image.height) continue;
    for (int lx = 0; lx < layer.width; ++lx) {
      const int ix = x + lx;
      const rt::Argb src = layer.at(lx, ly);
      if (ix < 0 || ix >= image.width || rt::alphaOf(src) == 0) continue;
      rt::Argb& dst = image.at(ix, iy);
      dst = rt::over(src, dst);
    }
  }
}

// A scarf of 0 means none, which `dog` tests for. These constants can be used from other files
// because the header declares them `extern`; a namespace-level `const` is otherwise private to its
// file.
const Coat kZudoz{rt::mix(pal::kEarth, pal::kRust, 0.3f), rt::mix(pal::kEarthDark, pal::kRust, 0.2f), pal::kBone,
                  pal::kClothRed};
const Coat kFather{rt::mix(pal::kLeather, pal::kEarthDark, 0.3f), rt::mix(pal::kEarthDark, pal::kShadow, 0.3f),
                   pal::kBoneShade, 0};
const Coat kMother{pal::kSandDark, pal::kSandShadow, pal::kBone, pal::kClothBlue};
const Coat kSister{rt::mix(pal::kRust, pal::kSandDark, 0.4f), rt::mix(pal::kRust, pal::kEarthDark, 0.5f), pal::kBone,
                   pal::kClothWhite};
const Coat kGrandfather{rt::mix(pal::kBoneShade, pal::kStoneLight, 0.5f), pal::kStone, pal::kBone, 0};

// Replaces the four colours and keeps the pose, place and size of `d`; colours set in `d`
// beforehand are lost.
Dog dressed(const Coat& coat, Dog d) {
  d.coat = coat.coat;
  d.ear = coat.ear;
  d.cream = coat.cream;
  d.scarf = coat.scarf;
  return d;
}

namespace {

// The dog is drawn in the 48 x 48 pixels of Zudoz's own sprite, facing right with his feet at (24, 42), and
// then scaled, mirrored and placed.
constexpr float kFeetX = 24, kFeetY = 42, kTall = 30.5f;

// Maps the drawing's coordinates into the layer, with the feet as the fixed point for both scaling
// and mirroring. At scale 2 and facing -1, the head's middle (34, 19) lands 20 left of the feet
// and 46 above them.
struct Placing {
  rt::Point feet;
  float scale, facing;
  rt::Point at(rt::Point p) const {
    return {feet.x + facing * (p.x - kFeetX) * scale, feet.y + (p.y - kFeetY) * scale};
  }
  // Only shapes are moved here. A gradient's end points have to go through `at` separately, as
  // `fur` does, or the shading would stay at the size of the original drawing.
  rt::Path shape(rt::Path s) const {
    for (auto& contour : s.contours)
      for (rt::Point& p : contour) p = at(p);
    return s;
  }
};

}  // namespace

// Parts are painted from the far side to the near one: tail, far legs, body, pack, near legs,
// head, scarf. Reordering them changes what hides what.
void dog(rt::Image& image, const Dog& d) {
  // `kTall` is the distance from the feet at 42 to the top of the head circle at 19 - 7.5 = 11.5,
  // so a height of 61 draws everything at twice its size.
  const float u = d.height / kTall;
  // The layer holds him from the tail's tip to the nose and from the ears down to the shadow under his paws.
  const int w = static_cast<int>(std::ceil(46 * u)) + 8, h = static_cast<int>(std::ceil(36 * u)) + 8;
  // 23 units on either side of the feet, so the mirrored dog fits as well, plus a 4 pixel margin
  // for the outline and the soft shadow.
  const int left = static_cast<int>(std::floor(d.feet.x - 23 * u)) - 4;
  const int top = static_cast<int>(std::floor(d.feet.y - 33 * u)) - 4;
  rt::Image layer(w, h);
  rt::Canvas canvas(layer);
  // The feet in the layer's own coordinates. `left` and `top` are whole pixels, so the fraction of
  // the position stays in here and the dog can stand between pixels.
  const Placing place{{d.feet.x - static_cast<float>(left), d.feet.y - static_cast<float>(top)}, u, d.facing};
  const rt::Light furLight{pal::kHighlight, pal::kShadow, 0.4f, 0, 0.6f};
  const rt::Argb coatLow = rt::mix(d.coat, pal::kShadow, 0.45f), far = rt::mix(d.coat, pal::kShadow, 0.55f);
  auto fill = [&](const rt::Path& s, const rt::Paint& paint) {
    const rt::Coverage m = canvas.mask(place.shape(s));
    canvas.fill(m, paint);
    return m;
  };
  auto fur = [&](const rt::Path& s, rt::Argb upper, rt::Argb lower, float y0, float y1) {
    const rt::Coverage m = fill(s, rt::Paint::linear(place.at({0, y0}), upper, place.at({0, y1}), lower));
    canvas.shade(m, furLight);
    return m;
  };
  auto leg = [&](rt::Point from, rt::Point paw, rt::Argb coat, float width) {
    fill(rt::Path::line(from, paw, width), coat);
    fill(rt::Path::ellipse(paw.x + 0.6f, paw.y, width * 0.62f, 1.6f), rt::mix(d.cream, coat, 0.25f));
  };
  // Diagonal legs swing together, as in a trot: far front and near hind go back while far hind and
  // near front go forward. At stride 1 the far front paw moves from 31 to 27.5.
  const float swing = 3.5f * d.stride;

  // Tail, from down along the hind legs to up over the back.
  const float lift = d.wag * 5;
  // Each point further along moves more, so the tail curls instead of turning stiffly: the tip is
  // at 28.5 for wag -1 and at 13.5 for wag 1.
  const std::vector<rt::Point> tail{{12, 28.5f}, {8, 26.5f - lift * 0.3f}, {6, 24 - lift}, {6.5f, 21 - lift * 1.5f}};
  // A wider dark stroke under the coat's own leaves a rim of 0.8 units on each side.
  fill(rt::Path::polyline(tail, 5), rt::mix(coatLow, pal::kOutline, 0.35f));
  fill(rt::Path::polyline(tail, 3.4f), d.coat);
  fill(rt::Path::circle(tail.back().x, tail.back().y, 1.5f), rt::mix(d.cream, d.coat, 0.2f));
  leg({31, 31}, {31 - swing, kFeetY - 1}, far, 3.6f);
  leg({15, 31}, {15 + swing, kFeetY - 1}, far, 3.6f);
  const rt::Coverage body = fur(rt::Path::ellipse(23, 29, 12.5f, 7.5f), d.coat, coatLow, 22, 37);
  // The cream ellipse reaches below the body, so it is multiplied by the body's coverage to keep
  // the patch inside.
  canvas.fill(body.times(canvas.mask(place.shape(rt::Path::ellipse(28, 34, 7, 4)))), d.cream);
  if (d.pack) {  // a saddle bag across his back with the bedroll on top
    const rt::Argb canvasBag = rt::mix(pal::kClothWhite, pal::kBoneShade, 0.5f);
    const rt::Coverage bag = fill(
        rt::Path::roundRect(15, 20.5f, 14, 8, 2.5f),
        rt::Paint::linear(place.at({0, 20}), canvasBag, place.at({0, 29}), rt::mix(canvasBag, pal::kShadow, 0.35f)));
    canvas.shade(bag, furLight);
    fill(rt::Path::rect(21, 20.5f, 1.8f, 14.5f), pal::kLeather);
    const rt::Coverage roll = fill(rt::Path::ellipse(22, 19.5f, 6.5f, 2.6f), pal::kClothBlue);
    canvas.shade(roll, furLight);
  }
  leg({17, 33}, {17 - swing, kFeetY}, d.coat, 4.2f);
  // A raised paw ignores the stride; the other three legs still swing.
  leg({30, 33}, d.pawRaised ? rt::Point{38, 25} : rt::Point{30 + swing, kFeetY}, d.coat, 4.2f);

  // The head, lowered to the water when he drinks.
  const float bow = d.drinking ? -48.0f : 0;
  const rt::Point neck{30, 25};
  // The turn is made in the drawing's coordinates, before placing, so it mirrors along with the
  // dog. Every part of the head has to go through here, or it would stay behind when he drinks;
  // the scarf does not, as it sits on the neck, close to the pivot.
  auto headShape = [&](rt::Path s) { return bow == 0 ? s : s.rotated(bow, neck); };
  fur(headShape(rt::Path::circle(34, 19, 7.5f)), d.coat, coatLow, 12, 26);
  const rt::Coverage muzzle = fill(headShape(rt::Path::ellipse(40.5f, 22.5f, 5, 3.4f)), d.cream);
  canvas.shade(muzzle, furLight);
  fill(headShape(rt::Path::ellipse(44.6f, 21.2f, 1.8f, 1.5f)), pal::kOutline);
  fill(headShape(rt::Path::polyline({{38.5f, 24.8f}, {41, 25.4f}, {43, 24.6f}}, 0.8f)), pal::kOutline);
  fill(headShape(rt::Path::circle(37.2f, 17.6f, 1.45f)), pal::kOutline);
  fill(headShape(rt::Path::circle(36.7f, 17, 0.45f)), pal::kHighlight);
  // The ear is first tilted about its own middle and then turned with the head.
  fur(headShape(rt::Path::ellipse(30.5f, 19, 3, 6.2f).rotated(-18, {30.5f, 19})), d.ear,
      rt::mix(d.ear, pal::kShadow, 0.3f), 13, 25);
  if (d.scarf != 0) {
    const rt::Coverage scarf = fill(rt::Path::polygon({{28, 22}, {31.5f, 21}, {34, 27}, {30, 28.5f}}), d.scarf);
    canvas.shade(scarf, {pal::kHighlight, pal::kShadow, 0.3f, 0, 0.5f});
    fill(rt::Path::polygon({{29, 24}, {23, 21.5f}, {24.5f, 25.5f}}), d.scarf);
  }

  // The outline is drawn before the shadow exists, so it follows the dog alone; the shadow then
  // goes in behind.
  canvas.outline(1, pal::kOutline);
  const rt::Point ground = place.at({24, kFeetY + 0.5f});
  canvas.softShadow(rt::Path::ellipse(ground.x, ground.y, 14 * u, 3 * u), std::max(1.0f, 1.5f * u),
                    rt::withAlpha(pal::kShadow, 0.4f), rt::Canvas::Layer::Behind);
  lay(image, layer, left, top);
}

void hut(rt::Image& image, rt::Point base, float width, bool lit) {
  // Wide enough for the shadow, which reaches 0.7 widths to the right of the middle. The foot lies
  // about 5 pixels above the layer's lower edge, leaving room for the shadow there.
  const int w = static_cast<int>(std::ceil(width * 1.4f)) + 8, h = static_cast<int>(std::ceil(width * 1.15f)) + 8;
  const int left = static_cast<int>(std::floor(base.x)) - w / 2, top = static_cast<int>(std::floor(base.y)) - h + 5;
  rt::Image layer(w, h);
  rt::Canvas canvas(layer);
  const float bx = base.x - static_cast<float>(left), by = base.y - static_cast<float>(top);
  const float wall = 0.52f * width;

  const rt::Coverage walls = canvas.mask(rt::Path::roundRect(bx - width / 2, by - wall, width, wall, 0.06f * width));
  canvas.fill(walls, rt::Paint::pattern([&](float x, float y) {  // clay, rough with straw in it
                const float t = std::clamp((y - (by - wall)) / wall, 0.0f, 1.0f);
                return argb(lerp(lerp(rgb(pal::kEarth), rgb(pal::kEarthDark), t), rgb(pal::kSandDark),
                                 0.3f * grain(x, y, 0x4A7)));
              }));
  canvas.shade(walls, {pal::kHighlight, pal::kShadow, 0.4f});

  // An arch: a rectangle with a circle on its top edge. For a hut 100 wide the door is 24 by 36, a
  // 24 tall rectangle under a half circle of radius 12, set 12 right of the middle.
  const float doorW = 0.24f * width, doorH = 0.36f * width, doorX = bx + 0.12f * width;
  const rt::Path door = rt::Path::rect(doorX - doorW / 2, by - doorH + doorW / 2, doorW, doorH - doorW / 2)
                            .add(rt::Path::circle(doorX, by - doorH + doorW / 2, doorW / 2));
  if (lit)
    canvas.fill(door, rt::Paint::radial({doorX, by - doorH * 0.4f}, doorH, pal::kFlameYellow, pal::kTorchOrange));
  else
    canvas.fill(door, pal::kShadow);
  const rt::Point window{bx - 0.26f * width, by - 0.32f * width};
  canvas.fill(rt::Path::circle(window.x, window.y, 0.05f * width), lit ? pal::kFlameYellow : pal::kShadow);

  // The eaves stand out 0.14 widths beyond the walls on each side and hang a little below their
  // top. The roof is painted after the walls so that it covers them there.
  const rt::Path roof = rt::Path::polygon({{bx - 0.64f * width, by - wall + 0.04f * width},
                                           {bx - 0.2f * width, by - 0.92f * width},
                                           {bx, by - 1.02f * width},
                                           {bx + 0.2f * width, by - 0.92f * width},
                                           {bx + 0.64f * width, by - wall + 0.04f * width},
                                           {bx, by - wall - 0.04f * width}});
  const rt::Coverage roofMask = canvas.mask(roof);
  canvas.fill(roofMask, rt::Paint::linear({bx, by - width}, pal::kGrassLight, {bx, by - wall}, pal::kGrassDark));
  rt::Path straws;  // the thatch, from the tip down to the eave
  for (float f = -0.6f; f <= 0.6f; f += 0.08f)
    straws.add(rt::Path::line({bx, by - 1.02f * width}, {bx + f * width, by - wall + 0.02f * width}, 0.8f));
  // The straws fan out as plain lines from the tip, and the roof's coverage trims whatever crosses
  // its edge.
  canvas.fill(roofMask.times(canvas.mask(straws)), rt::withAlpha(pal::kEarthDark, 0.45f));
  canvas.shade(roofMask, {pal::kHighlight, pal::kShadow, 0.45f});
  canvas.outline(1, pal::kOutline);
  canvas.softShadow(rt::Path::ellipse(bx + 0.08f * width, by, 0.62f * width, 0.07f * width), 2,
                    rt::withAlpha(pal::kShadow, 0.5f), rt::Canvas::Layer::Behind);
  lay(image, layer, left, top);
}

void fortress(rt::Canvas& canvas, rt::Point base, float scale, rt::Argb colour, rt::Argb windows) {
  // Turns the upward y over: at scale 10, a box at height 0 that is 6.4 tall has its top edge 64
  // pixels above `base`.
  auto box = [&](float x, float y, float w, float h) {  // in units from the foot's middle, y upward
    return rt::Path::rect(base.x + x * scale, base.y - (y + h) * scale, w * scale, h * scale);
  };
  auto battlements = [&](float x, float y, float w) {
    rt::Path s;
    // One tooth every 0.6 units, as long as 0.3 of it fits: a tower 1.7 wide gets three, at 0, 0.6
    // and 1.2.
    for (float mx = x; mx + 0.3f <= x + w; mx += 0.6f) s.add(box(mx, y, 0.35f, 0.45f));
    return s;
  };
  rt::Path f = box(-5.7f, 0, 11.4f, 5).add(battlements(-5.7f, 5, 11.4f));
  f.add(box(-5.6f, 0, 1.7f, 7)).add(battlements(-5.6f, 7, 1.7f));
  f.add(box(3.9f, 0, 1.6f, 6.4f)).add(battlements(3.9f, 6.4f, 1.6f));
  f.add(box(-1.8f, 0, 3.6f, 8.6f));
  f.add(rt::Path::ellipse(base.x, base.y - 8.6f * scale, 1.5f * scale, 1.3f * scale));
  // The spire starts at 9.8, just inside the dome, whose top is at 9.9, so no gap shows between
  // them.
  f.add(rt::Path::line({base.x, base.y - 9.8f * scale}, {base.x, base.y - 11 * scale}, 0.16f * scale));
  f.add(box(2.2f, 0, 0.8f, 10));
  f.add(rt::Path::polygon({{base.x + 2 * scale, base.y - 10 * scale},
                           {base.x + 2.6f * scale, base.y - 11.1f * scale},
                           {base.x + 3.2f * scale, base.y - 10 * scale}}));
  canvas.fill(f, colour);
  // Painted after the walls, which would hide them otherwise. Each point gives a window's left
  // side and, very nearly, its top.
  for (const rt::Point& w : {rt::Point{-5, 6.2f}, {-0.5f, 7.6f}, {0.4f, 5.8f}, {2.5f, 9}, {4.4f, 5.6f}, {-3.2f, 4}})
    canvas.fill(box(w.x, w.y - 0.3f, 0.22f, 0.32f), windows);
}

namespace {

// What the plate does to each pixel of a picture of its size: how much it darkens it toward the edge, how much of
// the frame covers it and how much of it is left inside the rounded corners.
struct PlateTouch {
  // Position in `pixels`, row by row, so a table fits only images of the width it was made for.
  int index;
  float darken, frame, cover;
};

// Holds amounts and no colours, so one table serves any frame colour.
std::vector<PlateTouch> plateTouches(int width, int height, float radius) {
  constexpr float kFrameWidth = 3;
  std::vector<PlateTouch> touches;
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
      // Squared distance from the middle in half-sizes: 1 at the middle of a side, 2 in a corner.
      const float dx = px / w * 2 - 1, dy = py / h * 2 - 1, r2 = dx * dx + dy * dy;
      // On a picture 200 wide the skipped part ends about 16 pixels short of the middle of the
      // side, well clear of the frame.
      if (r2 < 0.7f) continue;  // the middle keeps its colours, whole
      // Distance outside the rounded rectangle's edge (negative inside).
      const float qx = std::abs(px - w / 2) - (w / 2 - radius), qy = std::abs(py - h / 2) - (h / 2 - radius);
      const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
      // The first term measures outward from a rounded corner, the second inward from the nearest
      // side. The outermost pixel at the middle of a side gets -0.5.
      const float outside = std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
      // The frame is whole down to -2.5 and gone at -3.5, which makes three full pixels along a
      // side. The cover falls from 1 to 0 between -0.5 and 0.5, which smooths the corners.
      touches.push_back({y * width + x, 0.4f * smooth(0.7f, 1.6f, r2),
                         std::clamp(outside + kFrameWidth + 0.5f, 0.0f, 1.0f), std::clamp(0.5f - outside, 0.0f, 1.0f)});
    }
  return touches;
}

}  // namespace

void plate(rt::Image& image, float radius, rt::Argb frame) {
  // Every plate of the game has one size; another size works its touches out anew. Each thread keeps its
  // own, so that plates can be painted side by side.
  thread_local std::vector<PlateTouch> touches;
  thread_local int width = 0, height = 0;
  thread_local float corner = 0;
  if (width != image.width || height != image.height || corner != radius) {
    touches = plateTouches(image.width, image.height, radius);
    width = image.width, height = image.height, corner = radius;
  }
  constexpr Rgb kShade = rgb(pal::kShadow);
  const Rgb border = rgb(frame);
  for (const PlateTouch& t : touches) {
    rt::Argb& p = image.pixels[static_cast<size_t>(t.index)];
    // Shade first, then the frame over it, so the border keeps its own colour at the dark edge.
    // The cover replaces the pixel's alpha, so the picture must be opaque up to here.
    p = covered(argb(lerp(lerp(rgb(p), kShade, t.darken), border, t.frame)), t.cover);
  }
}

}  // namespace story
