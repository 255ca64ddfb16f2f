// The main menu's backdrop: the desert at dusk, a fortress far off against the setting sun, cut into tiles for
// the menu room's tile layer.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <vector>

#include "assets/Palette.h"
#include "assets/sprites/MenuArt.h"
#include "runtime/assets/Painter.h"
#include "runtime/assets/Sprite.h"

namespace {

using menuart::kPi;

// The screen must stay a whole number of tiles each way, since the divisions truncate: 800 / 32
// gives 25 columns and 480 / 32 gives 15 rows, so 375 tiles.
constexpr int kScreenWidth = 800, kScreenHeight = 480, kTile = 32, kColumns = kScreenWidth / kTile;
constexpr int kBackdropTiles = kColumns * (kScreenHeight / kTile);
constexpr float kHorizon = 300;
constexpr rt::Point kSun{628, 250};
constexpr float kSunRadius = 34;

// The picture has 384000 pixels, so its colours are mixed in floats, once per pixel.
struct Rgb {
  float r, g, b;
};
Rgb rgb(rt::Argb c) {
  return {static_cast<float>(rt::redOf(c)), static_cast<float>(rt::greenOf(c)), static_cast<float>(rt::blueOf(c))};
}
// Does not clamp t; callers keep it within 0 to 1.
Rgb lerp(Rgb a, Rgb b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
rt::Argb opaque(Rgb c) {
  // Clamping comes before the rounding half is added, so 300 becomes 255.5 and truncates to 255
  // instead of overflowing the channel.
  auto ch = [](float v) { return static_cast<int>(std::clamp(v, 0.0f, 255.0f) + 0.5f); };
  return rt::argb(255, ch(c.r), ch(c.g), ch(c.b));
}

// The left of the screen, where the slots and their names stand, sinks into shade so white text reads; so does
// the ground at the bottom.
struct Dusk {
  // The shade is a column part plus a row part, so two short tables replace two smoothsteps per
  // pixel.
  std::vector<float> byColumn, byRow;
  Dusk() : byColumn(kScreenWidth), byRow(kScreenHeight) {
    for (int x = 0; x < kScreenWidth; ++x)
      byColumn[x] = 0.65f * (1 - rt::smoothstep(120, 700, static_cast<float>(x) + 0.5f));
    for (int y = 0; y < kScreenHeight; ++y) byRow[y] = 0.25f * rt::smoothstep(380, 480, static_cast<float>(y) + 0.5f);
  }
  // The two parts peak at 0.65 + 0.25 = 0.9; the cap keeps the blend in range if either is
  // strengthened.
  float at(int x, int y) const { return std::min(1.0f, byColumn[x] + byRow[y]); }
};

// Overwrites rows 0 up to bottom, so it has to run before anything else is drawn in the sky.
void paintSkyGradient(rt::Image& picture, const Dusk& dusk, int bottom) {
  const Rgb shadow = rgb(pal::kShadow), glow = rgb(pal::kDuskGlow), sun = rgb(pal::kFlameYellow);
  for (int y = 0; y < bottom; ++y) {
    const float fy = static_cast<float>(y) + 0.5f;
    // The power holds the high colours longer and crowds the warm ones near the horizon: halfway
    // down, 0.5 becomes about 0.33. The clamp matters because the sky is painted a little below
    // kHorizon where the far crest dips.
    const Rgb row = rgb(rt::ramp({rt::mix(pal::kShadow, pal::kDuskHigh, 0.5f), pal::kDuskHigh, pal::kDuskLow,
                                  rt::mix(pal::kDuskLow, pal::kDuskGlow, 0.7f)},
                                 std::pow(std::clamp(fy / kHorizon, 0.0f, 1.0f), 1.6f)));
    const float glowDown = rt::smoothstep(0, kHorizon, fy + 60);
    // Distances from the sun are measured on two scales: dx and dy for a wide, flat glow, nx and
    // ny in sun radii for a tight halo.
    const float dy = (fy - kSun.y) / 120, ny = (fy - kSun.y) / kSunRadius;
    for (int x = 0; x < kScreenWidth; ++x) {
      const float fx = static_cast<float>(x) + 0.5f;
      const float dx = (fx - kSun.x) / 260, nx = (fx - kSun.x) / kSunRadius;
      // The glow weighs up to 0.75 at the sun and falls to a fifth of that 260 pixels to the side.
      Rgb c = lerp(row, glow, 0.75f * glowDown / (1 + 4 * (dx * dx + dy * dy)));
      c = lerp(c, sun, 0.6f / (1 + 0.8f * (nx * nx + ny * ny)));
      picture.at(x, y) = opaque(lerp(c, shadow, dusk.at(x, y)));
    }
  }
}

void paintStars(rt::Canvas& canvas) {
  // A fixed seed, so the stars land in the same places on each run.
  rt::Dice dice(0x57A25);
  for (int i = 0; i < 90; ++i) {
    const float x = dice.range(0, kScreenWidth), y = dice.range(0, 230), r = dice.range(0.5f, 1.2f);
    // Stars thin out toward the horizon and toward the sun: at x = 700, y = 140 the chance is 0.5
    // * 0.2, or one in ten.
    const float seen = (1 - rt::smoothstep(60, 220, y)) * (1 - rt::smoothstep(420, 620, x) * 0.8f);
    // The 90 are tries, not stars. A rejected try skips the draws below, so changing the fade also
    // moves the stars that follow.
    if (dice.real() > seen) continue;
    canvas.fill(rt::Path::circle(x, y, r),
                rt::withAlpha(dice.real() < 0.3f ? pal::kStoneGlint : pal::kFlameWhite, dice.range(0.45f, 0.95f)));
  }
  for (const rt::Point& s : {rt::Point{520, 40}, {330, 130}, {738, 26}}) {
    rt::Path twinkle = rt::Path::line({s.x - 4, s.y}, {s.x + 4, s.y}, 0.8f);
    twinkle.add(rt::Path::line({s.x, s.y - 4}, {s.x, s.y + 4}, 0.8f));
    canvas.fill(twinkle, rt::Paint::radial(s, 4.5f, pal::kFlameWhite, rt::withAlpha(pal::kFlameWhite, 0)));
    canvas.fill(rt::Path::circle(s.x, s.y, 1.3f), pal::kFlameWhite);
  }
}

// Long thin clouds lit from below, and the sun itself.
void paintSun(rt::Canvas& canvas) {
  struct Streak {
    float x, y, length, thickness;
  };
  for (const Streak& s :
       {Streak{560, 196, 150, 3}, Streak{700, 214, 110, 2.5f}, Streak{470, 230, 90, 2}, Streak{640, 176, 80, 2}}) {
    canvas.softShadow(rt::Path::ellipse(s.x, s.y, s.length, s.thickness), 3,
                      rt::withAlpha(rt::mix(pal::kDuskGlow, pal::kDuskLow, 0.35f), 0.7f));
    canvas.fill(rt::Path::ellipse(s.x + 6, s.y + s.thickness * 0.6f, s.length * 0.7f, 0.8f),
                rt::withAlpha(pal::kFlameYellow, 0.5f));
  }
  canvas.fill(rt::Path::circle(kSun.x, kSun.y, kSunRadius),
              rt::Paint::radial({kSun.x - 6, kSun.y - 8}, kSunRadius + 6, pal::kFlameWhite, pal::kFlameYellow));
}

// A row of dunes, backlit by the low sun: dark faces toward us, a warm rim along the crests, and the faces that
// turn toward the sun lit in a wedge below the crest.
struct Dune {
  float base;           // where the crest line lies on average
  // Swell is a height in pixels; length is the distance from one sharp crest to the next.
  float swell, length;  // the big waves
  float ripple;         // noise on top of them
  std::uint32_t seed;
  rt::Argb crest, body, lit;
  // With no height there is no hill; the width is a divisor, hence 1 and not 0.
  float hillAt = 0, hillHeight = 0, hillWidth = 1;  // a rise to stand the fortress on
};

// Ordered from far to near: paintBackdrop paints them in this order and ends each one at the crest
// of the next.
const Dune kDunes[] = {
    {.base = kHorizon,
     .swell = 7,
     .length = 170,
     .ripple = 8,
     .seed = 0xD1,
     .crest = rt::mix(pal::kDuskLow, pal::kShadow, 0.45f),
     .body = rt::mix(pal::kDuskHigh, pal::kShadow, 0.4f),
     .lit = pal::kDuskGlow,
     .hillAt = 642,
     .hillHeight = 34,
     .hillWidth = 110},
    {.base = 340,
     .swell = 18,
     .length = 300,
     .ripple = 6,
     .seed = 0xD2,
     .crest = rt::mix(pal::kSandstoneDeep, pal::kDuskLow, 0.5f),
     .body = rt::mix(pal::kSandstoneDeep, pal::kShadow, 0.7f),
     .lit = rt::mix(pal::kDuskGlow, pal::kSandDark, 0.3f)},
    {.base = 394,
     .swell = 26,
     .length = 430,
     .ripple = 6,
     .seed = 0xD3,
     .crest = rt::mix(pal::kSandstoneDeep, pal::kShadow, 0.45f),
     .body = rt::mix(pal::kShadow, pal::kOutline, 0.3f),
     .lit = rt::mix(pal::kTorchOrange, pal::kSandstoneDark, 0.5f)},
    {.base = 452,
     .swell = 14,
     .length = 520,
     .ripple = 5,
     .seed = 0xD4,
     .crest = rt::mix(pal::kShadow, pal::kSandstoneDeep, 0.3f),
     .body = pal::kOutline,
     .lit = rt::mix(pal::kDuskGlow, pal::kSandstoneDeep, 0.6f)},
};

float crestAt(const Dune& d, float x) {
  // The seed also shifts the waves sideways: 0xD1 is 209, 209 % 97 is 15, so the phase is 1.5
  // radians.
  const float phase = static_cast<float>(d.seed % 97) * 0.1f;
  // Sharp crests and round troughs, as wind leaves them, on a longer swell.
  const float ridges = 1 - std::pow(std::abs(std::sin(kPi * x / d.length + phase)), 0.8f);
  const float swell = std::sin(2 * kPi * x / (d.length * 2.3f) + phase * 2);
  const float hill = (x - d.hillAt) / d.hillWidth;
  // Heights are subtracted because y grows downward. The hill is a bell curve: 34 pixels at its
  // middle, about 4.6 one hillWidth away.
  return d.base - d.swell * (0.7f * ridges + 0.3f * swell) - d.ripple * (rt::noise(x, 0.5f, 40, d.seed) - 0.5f) -
         d.hillHeight * std::exp(-hill * hill * 2);
}

std::vector<float> crestLine(const Dune& d) {
  std::vector<float> line(kScreenWidth);
  for (int x = 0; x < kScreenWidth; ++x) line[x] = crestAt(d, static_cast<float>(x) + 0.5f);
  return line;
}

// Paints the dune from its crest down to `until` (where the next one covers it), per column.
void paintDune(rt::Image& picture, const Dusk& dusk, const Dune& d, const std::vector<float>& crest,
               const std::vector<float>& until) {
  constexpr float kLean = 0.9f;  // how far the edge between sunlit and shaded faces slants per pixel down
  constexpr int kReach = 10;     // the slope is taken over this many pixels each side, so small ripples don't flicker
  std::vector<float> facing(kScreenWidth);
  for (int x = 0; x < kScreenWidth; ++x) {
    // At the screen's edges the span shrinks, so the slope is divided by the real distance r - l,
    // 10 pixels instead of 20 at x = 0.
    const int l = std::max(0, x - kReach), r = std::min(kScreenWidth - 1, x + kReach);
    const float sunward = 0.4f + 0.6f * rt::smoothstep(150, kSun.x, static_cast<float>(x));
    // A positive slope means the crest drops to the right, toward the sun; a drop of 0.2 per pixel
    // already counts as fully lit, and faces rising to the right get nothing.
    facing[x] = rt::smoothstep(0, 0.2f, (crest[r] - crest[l]) / static_cast<float>(r - l)) * sunward;
  }
  // Falloffs by whole pixels below the crest, tabled to spare an exponential per pixel.
  std::vector<float> fade(kScreenHeight), rim(kScreenHeight), wedge(kScreenHeight);
  for (int i = 0; i < kScreenHeight; ++i) {
    const float depth = static_cast<float>(i);
    fade[i] = rt::smoothstep(0, 80, depth);
    rim[i] = std::exp(-depth / 2.5f);
    wedge[i] = 0.3f * (1 - rt::smoothstep(0, 45, depth));
  }
  const Rgb crestTone = rgb(d.crest), body = rgb(d.body), lit = rgb(d.lit), shadow = rgb(pal::kShadow);
  for (int x = 0; x < kScreenWidth; ++x) {
    // Runs on under the next dune's crest, whose first pixels are blended with what is already
    // there. With that crest at 340.7, rows through 341 are painted, and row 340 is only 0.3
    // covered by the next dune.
    const int end = std::min(kScreenHeight, static_cast<int>(until[x]) + 2);
    for (int y = std::max(0, static_cast<int>(crest[x])); y < end; ++y) {
      const float fy = static_cast<float>(y) + 0.5f, depth = std::max(0.0f, fy - crest[x]);
      const int di = std::min(kScreenHeight - 1, static_cast<int>(depth));
      // Looks up the facing further left the deeper the pixel lies, 18 columns at depth 20, which
      // slants the edge of the light down to the right.
      const float face = facing[std::clamp(x - static_cast<int>(depth * kLean), 0, kScreenWidth - 1)];
      Rgb c = lerp(crestTone, body, fade[di]);
      c = lerp(c, lit, std::min(1.0f, face * wedge[di] + 0.7f * rim[di] * facing[x]));
      c = lerp(c, shadow, dusk.at(x, y));
      // The share of the pixel below the crest, which smooths the edge: a crest at 300.25 covers
      // 0.75 of row 300.
      const float cover = std::clamp(fy + 0.5f - crest[x], 0.0f, 1.0f);
      rt::Argb& p = picture.at(x, y);
      p = cover >= 1 ? opaque(c) : opaque(lerp(rgb(p), c, cover));
    }
  }
}

void paintFortress(rt::Canvas& canvas) {
  auto battlements = [](float x, float y, float w) {
    rt::Path s;
    // Each merlon reaches half a pixel into the wall so no gap shows; a 17 wide tower gets three.
    for (float mx = x; mx + 3 <= x + w; mx += 6) s.add(rt::Path::rect(mx, y - 4, 3.5f, 4.5f));
    return s;
  };
  // The walls go down to 294, below the hill's crest, so the first dune buries their feet.
  rt::Path f = rt::Path::rect(588, 244, 114, 50);
  f.add(battlements(588, 244, 114));
  f.add(rt::Path::rect(590, 224, 17, 70)).add(battlements(590, 224, 17));
  f.add(rt::Path::rect(684, 230, 16, 64)).add(battlements(684, 230, 16));
  f.add(rt::Path::rect(628, 208, 36, 86));
  f.add(rt::Path::ellipse(646, 208, 15, 13));
  f.add(rt::Path::line({646, 196}, {646, 184}, 1.6f));
  f.add(rt::Path::rect(668, 194, 8, 60));
  f.add(rt::Path::polygon({{666, 195}, {672, 184}, {678, 195}}));
  canvas.fill(f, rt::mix(pal::kShadow, pal::kDuskLow, 0.2f));
  for (const rt::Point& w : {rt::Point{596, 236}, {641, 222}, {650, 240}, {671, 210}, {690, 244}, {612, 256}})
    canvas.fill(rt::Path::rect(w.x, w.y, 2, 3), pal::kTorchOrange);
}

rt::Image paintBackdrop() {
  rt::Image picture(kScreenWidth, kScreenHeight);
  rt::Canvas canvas(picture);
  const Dusk dusk;
  std::vector<std::vector<float>> crests;
  for (const Dune& d : kDunes) crests.push_back(crestLine(d));
  // A flat line at the bottom of the screen stands in as the crest after the last dune, so
  // crests[i + 1] exists for it too.
  crests.push_back(std::vector<float>(kScreenWidth, static_cast<float>(kScreenHeight)));

  int skyBottom = 0;
  // The sky reaches past the lowest point of the far crest, so its blended edge has sky behind it
  // everywhere.
  for (float c : crests[0]) skyBottom = std::max(skyBottom, static_cast<int>(c) + 2);
  paintSkyGradient(picture, dusk, skyBottom);
  paintStars(canvas);
  paintSun(canvas);
  paintFortress(canvas);  // behind the crest of the hill it stands on
  for (size_t i = 0; i < std::size(kDunes); ++i) paintDune(picture, dusk, kDunes[i], crests[i], crests[i + 1]);
  return picture;
}

const rt::Image& backdrop() {
  // Painted once, on the first call, and kept until the program ends; later tiles only copy from
  // it.
  static const rt::Image picture = paintBackdrop();
  return picture;
}

void paintBackdropTile(rt::Image& tile, int index) {
  const rt::Image& picture = backdrop();
  // Tiles run row by row: index 27 is column 2 of row 1, so its corner is (64, 32). The index must
  // stay below kBackdropTiles.
  const int left = index % kColumns * kTile, top = index / kColumns * kTile;
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) tile.at(x, y) = picture.at(left + x, top + y);
}

// Registers the sprite during static initialisation. It stands after kDunes, which is therefore
// ready before this constructor runs.
const struct RegisterBackdrop {
  RegisterBackdrop() {
    rt::Sprites::add(rt::wholeSprite("spr_MenuBackdrop", kTile, kTile, 0, 0, kBackdropTiles, paintBackdropTile));
  }
} registerBackdrop;

}  // namespace
