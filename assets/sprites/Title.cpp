// The title of the main menu: ZUDOZ in carved sandstone, the last of the sun on its upper edges.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "assets/Palette.h"
#include "assets/sprites/MenuArt.h"
#include "assets/sprites/Tiles.h"
#include "runtime/assets/Painter.h"
#include "runtime/assets/Sprite.h"

namespace {

using menuart::arc;

// The part of `m` that lies on its edge toward (dx, dy): full at the edge, fading over `depth` pixels inward.
rt::Coverage edgeOf(const rt::Coverage& m, int dx, int dy, int depth) {
  // Counts how many of the `depth` pixels toward (dx, dy) are uncovered. With depth 4, a pixel on
  // a hard edge gets 4/4, the next one in 3/4, and the fifth 0. The result is scaled by the mask's
  // own cover, so soft edges stay soft. `depth` is a divisor and must be at least 1.
  rt::Coverage e = m;
  for (int y = 0; y < m.h; ++y)
    for (int x = 0; x < m.w; ++x) {
      float open = 0;
      // at() takes image coordinates, hence m.x and m.y, while `cover` is indexed from the mask's
      // own corner.
      for (int k = 1; k <= depth; ++k) open += 1 - m.at(m.x + x + k * dx, m.y + y + k * dy);
      e.cover[static_cast<size_t>(y) * m.w + x] *= open / static_cast<float>(depth);
    }
  return e;
}

// A band between two concentric ellipses along an arc: a stroke of a letter.
rt::Path arcBand(rt::Point c, float rx, float ry, float thickX, float thickY, float fromDegrees, float toDegrees) {
  std::vector<rt::Point> pts = arc(c, rx, ry, fromDegrees, toDegrees);
  const std::vector<rt::Point> inner = arc(c, rx - thickX, ry - thickY, fromDegrees, toDegrees);
  // The inner arc is walked backwards, so the polygon goes out along one edge and home along the
  // other without crossing itself.
  pts.insert(pts.end(), inner.rbegin(), inner.rend());
  return rt::Path::polygon(std::move(pts));
}

constexpr float kLetterTop = 10, kLetterHeight = 66;
constexpr float kStem = 17, kBar = 14;  // vertical strokes are cut thicker than horizontal ones

// Traced as one outline from the top left corner. The diagonal is 20.4 px wide measured across: at
// w = 62 it runs from x 41.6 to 62 under the top bar and from 0 to 20.4 above the bottom one.
rt::Path letterZ(float w) {
  const float h = kLetterHeight;
  return rt::Path::polygon({{0, 0},
                            {w, 0},
                            {w, kBar},
                            {kStem * 1.2f, h - kBar},
                            {w, h - kBar},
                            {w, h},
                            {0, h},
                            {0, h - kBar},
                            {w - kStem * 1.2f, kBar},
                            {0, kBar}});
}

// The bowl is a half circle as wide as the letter, so a wider letter has shorter stems: w = 66
// puts their end at 33. They run 1 px further to overlap the bowl and leave no hairline gap.
rt::Path letterU(float w) {
  const float r = w / 2, stemEnd = kLetterHeight - r;
  rt::Path u = rt::Path::rect(0, 0, kStem, stemEnd + 1);
  u.add(rt::Path::rect(w - kStem, 0, kStem, stemEnd + 1));
  u.add(arcBand({r, stemEnd}, r, r, kStem, kBar, 0, 180));
  return u;
}

// The bowl's radius is fixed at half the height, 33, so width only lengthens the bars; w must be
// more than 33.
rt::Path letterD(float w) {
  const float h = kLetterHeight, r = h / 2, bowl = w - r;
  rt::Path d = rt::Path::rect(0, 0, kStem, h);
  d.add(rt::Path::rect(0, 0, bowl + 1, kBar));
  d.add(rt::Path::rect(0, h - kBar, bowl + 1, kBar));
  d.add(arcBand({bowl, r}, r, r, kStem, kBar, -90, 90));
  return d;
}

// Two half rings, each 190 degrees long, overlap by 10 degrees at top and bottom, which closes the
// ring without a visible joint.
rt::Path letterO(float w) {
  const rt::Point c{w / 2, kLetterHeight / 2};
  rt::Path o = arcBand(c, w / 2, kLetterHeight / 2, kStem, kBar, -95, 95);
  o.add(arcBand(c, w / 2, kLetterHeight / 2, kStem, kBar, 85, 275));
  return o;
}

struct Letter {
  rt::Path (*shape)(float width);
  float width;
};

// Widths and gaps add up to 394, so from kTitleLeft the letters end at x 402. A change here has to
// be checked against the sprite's width and the crack positions in paintTitle.
constexpr Letter kTitle[] = {{letterZ, 62}, {letterU, 66}, {letterD, 68}, {letterO, 72}, {letterZ, 62}};
constexpr float kTitleLeft = 8, kLetterGap = 16;
constexpr int kCutDepth = 6;

// Cut stone has depth: what the letters' sides show below and to the right of their faces.
rt::Coverage sidesOf(const rt::Coverage& face, int depth) {
  rt::Coverage sides;
  sides.x = face.x;
  sides.y = face.y;
  sides.w = face.w + depth;
  sides.h = face.h + depth;
  sides.cover.assign(static_cast<size_t>(sides.w) * sides.h, 0);
  for (int y = 0; y < sides.h; ++y)
    for (int x = 0; x < sides.w; ++x) {
      float& c = sides.cover[static_cast<size_t>(y) * sides.w + x];
      // The face is swept down by k and right by k / 2 in whole pixels, so depth 6 ends 6 down and
      // 3 right. Taking the maximum keeps overlapping copies from adding up beyond full cover.
      for (int k = 1; k <= depth; ++k) c = std::max(c, face.at(sides.x + x - k / 2, sides.y + y - k));
    }
  return sides;
}

void paintTitle(rt::Image& image, int) {
  rt::Canvas canvas(image);
  rt::Path letters;
  float left = kTitleLeft;
  for (const Letter& l : kTitle) {
    letters.add(l.shape(l.width).moved(left, kLetterTop));
    left += l.width + kLetterGap;
  }
  // This one mask serves the face, its light, the cracks and the edges, so all of them stay within
  // the letters.
  const rt::Coverage m = canvas.mask(letters);
  const rt::Coverage sides = sidesOf(m, kCutDepth);
  // The sides also reach under the faces, so they must be painted first.
  canvas.fill(sides,
              rt::Paint::linear({0, kLetterTop}, rt::mix(pal::kSandstoneDark, pal::kSandstoneDeep, 0.5f),
                                {0, kLetterTop + kLetterHeight}, rt::mix(pal::kSandstoneDeep, pal::kShadow, 0.5f)));
  canvas.fill(m, rt::Paint::pattern([](float x, float y) {
                const float down = (y - kLetterTop) / kLetterHeight;
                const float layers = 0.05f * std::sin((y + 6 * rt::noise(x, y, 24, 0x717)) * 0.55f);
                const float mottle = (rt::fractalNoise(x, y, 10, 3, 0x7171E) - 0.5f) * 0.3f;
                const std::uint32_t h = rt::hash(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), 0x5A);
                const float pit = h % 41 == 0 ? -0.15f : 0;
                // The tone falls from 0.85 at the letters' top to 0.5 at their foot before layers,
                // blotches and pits shift it.
                return rt::ramp({pal::kSandstoneDeep, pal::kSandstoneDark, pal::kSandstone, pal::kSandstoneLight},
                                0.85f - 0.35f * down + layers + mottle + pit);
              }));
  canvas.shade(m, {rt::mix(pal::kHighlight, pal::kDuskGlow, 0.3f), pal::kShadow, 0.35f, 3, 0.35f});
  canvas.fill(m, rt::Paint::linear({0, kLetterTop}, rt::withAlpha(pal::kDuskGlow, 0.35f),
                                   {0, kLetterTop + kLetterHeight}, rt::withAlpha(pal::kDuskGlow, 0)));
  // Only paintCrack gets this stone, and it reads just the last tone and `jointDeep`.
  const tiles::Stone stone{.tones = {pal::kSandstoneDeep, pal::kSandstoneDark, pal::kSandstone, pal::kSandstoneLight},
                           .joint = pal::kSandstoneDeep,
                           .jointDeep = pal::kSandstoneDeep,
                           .light = {}};
  std::uint32_t seed = 0xC4AC;
  // The starting points are image coordinates inside the first Z, the D, the O and the last Z.
  // Each crack takes the next seed and so its own shape.
  for (const rt::Point& at : {rt::Point{22, 17}, {176, 58}, {316, 36}, {390, 71}})
    tiles::paintCrack(canvas, stone, at, 10, seed++, m);
  // Edges come after the cracks, so their light and shade run over them. The sunlit top follows
  // the dark lower right and wins where both touch a pixel.
  canvas.fill(edgeOf(m, 1, 1, 2), rt::withAlpha(pal::kSandstoneDeep, 0.8f));
  canvas.fill(edgeOf(m, 0, -1, 4), rt::withAlpha(rt::mix(pal::kFlameYellow, pal::kDuskGlow, 0.3f), 0.9f));
  canvas.fill(edgeOf(m, -1, 0, 2), rt::withAlpha(pal::kSandLight, 0.4f));
  canvas.outline(2, pal::kOutline);
  canvas.dropShadow(4, 5, 3, rt::withAlpha(pal::kShadow, 0.6f));
}

// Constructing this object at program start registers the sprite. The letters' sides end at x 405
// and y 82, which leaves the image a margin for outline and shadow.
const struct RegisterTitle {
  RegisterTitle() { rt::Sprites::add(rt::wholeSprite("spr_Title", 420, 96, 0, 0, 1, paintTitle)); }
} registerTitle;

}  // namespace
