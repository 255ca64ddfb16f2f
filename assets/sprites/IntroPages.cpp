// The intro's five pictures, one per page, and the skip area below them.
#include <algorithm>
#include <cmath>
#include <tuple>

#include "assets/Palette.h"
#include "assets/sprites/Story.h"
#include "runtime/assets/Painter.h"
#include "runtime/assets/Sprite.h"

namespace {

// Paints the intro's pictures and the skip plaque in code and registers both as sprites during
// static initialisation. Each page painter works from back to front: sky and light first, then
// layers of land, then buildings and figures, so later paint covers earlier. A horizon is a vector
// with one height per pixel column; a nearer horizon is worked out before the farther land is
// painted, because that land takes it as its lower edge. paintIntroPage picks the painter by
// sub-image and lays the shared frame on top. Noise and dice get fixed seeds at each call, so the
// painters share no changing state.
constexpr int kSize = 340;
constexpr float kCorner = 16;
const rt::Argb kFrame = rt::mix(pal::kSandstoneDeep, pal::kOutline, 0.35f);

// Here t is the share of the shadow colour, so a larger t is darker; lit does the same toward the
// highlight.
rt::Argb shaded(rt::Argb c, float t) { return rt::mix(c, pal::kShadow, t); }
rt::Argb lit(rt::Argb c, float t) { return rt::mix(c, pal::kHighlight, t); }

using story::lerp;
using story::rgb;
using story::smooth;
// The shadow colour in the form story::lerp takes. The land and paint callbacks below darken
// toward it, which keeps the shade of the pages in one tone.
constexpr story::Rgb kShade = rgb(pal::kShadow);

// Scatters 40 stars between the top margin and the height below, which must be more than 6. The
// dice are drawn in a fixed order for each star (x, y, radius, opacity), so one more draw in the
// loop would move the stars that follow. Call it after the sky and before the land, which then
// covers stars that reach too low.
void stars(rt::Canvas& canvas, float below, std::uint32_t seed) {
  rt::Dice dice(seed);
  for (int i = 0; i < 40; ++i) {
    const float x = dice.range(6, kSize - 6), y = dice.range(6, below), r = dice.range(0.5f, 1.2f);
    canvas.fill(rt::Path::circle(x, y, r), rt::withAlpha(pal::kFlameWhite, dice.range(0.3f, 0.9f)));
  }
}

// Grass in the evening light: blades and patches, lit along the crest and darkening with depth.
story::Rgb grassAt(const story::Grass& grass, float x, float y, float depth) {
  constexpr story::Rgb kLight = rgb(pal::kGrassLight), kMid = rgb(pal::kGrass), kDark = rgb(pal::kGrassDark);
  constexpr story::Rgb kGlow = rgb(pal::kDuskGlow);
  // Patches weigh more than blades. With both at 0.5, t is 0.2 + 0.25 + 0.15 = 0.6.
  const float t = std::clamp(0.2f + 0.5f * grass.patch(x, y) + 0.3f * grass.blade(x, y), 0.0f, 1.0f);
  // Two gradients that meet at the middle green: t = 0.25 is halfway from light to middle, t =
  // 0.75 halfway from middle to dark, and at 0.5 both give the middle tone, so there is no seam.
  story::Rgb c = t < 0.5f ? lerp(kLight, kMid, t * 2) : lerp(kMid, kDark, t * 2 - 1);
  // The glow takes half of the colour at the crest and is gone 30 pixels down. The shade comes
  // after it and grows from 0.25 to 0.6 at depth 120, so even the lit crest stays dusky.
  c = lerp(c, kGlow, 0.5f * (1 - smooth(0, 30, depth)));
  return lerp(c, kShade, 0.25f + 0.35f * smooth(20, 120, depth));
}

// Dunes of the open desert under a high sun.
const story::DuneTones kNoonDunes{pal::kSandLight, pal::kSandMid, pal::kSandDark,
                                  rt::mix(pal::kHighlight, pal::kSandLight, 0.5f)};

// A palm frond: a leaf that rises from the crown and droops, ragged with its leaflets.
rt::Path frond(rt::Point crown, float degrees, float length, float droop) {
  // Screen y grows downward, so the sine is negated: 90 degrees points up, and 185 or -5 slightly
  // below the horizontal.
  const float a = degrees * story::kPi / 180, dx = std::cos(a), dy = -std::sin(a);
  // The droop grows with the square of t: a quarter of it at the middle of the leaf, the whole at
  // the tip. The leaf so leaves the crown straight and bends over further out.
  auto spine = [&](float t) { return rt::Point{crown.x + dx * length * t, crown.y + dy * length * t + droop * t * t}; };
  constexpr int kSteps = 14;
  std::vector<rt::Point> upper, lower;
  for (int i = 0; i <= kSteps; ++i) {
    const float t = static_cast<float>(i) / kSteps;
    // A second point just ahead gives the spine's direction. At the last step t is capped at 1,
    // both points coincide and the direction is zero; the lower bound on len keeps the division
    // below valid.
    const rt::Point p = spine(t), q = spine(std::min(1.0f, t + 0.01f));
    float nx = -(q.y - p.y), ny = q.x - p.x;
    const float len = std::max(1e-4f, std::hypot(nx, ny));
    nx /= len, ny /= len;
    // The sine closes the leaf at both ends: the width is zero at the crown and again from t =
    // 0.91 on. Odd steps take the full width and even ones 0.55 of it, which makes the jagged
    // edge. A leaf 46 long is widest at about 6 pixels on the one side and 3.6 on the other.
    const float w = length * 0.13f * std::sin(story::kPi * std::min(1.0f, t * 1.1f)) * (i % 2 ? 1.0f : 0.55f);
    upper.push_back({p.x + nx * w * 0.6f, p.y + ny * w * 0.6f});
    lower.push_back({p.x - nx * w, p.y - ny * w});
  }
  // One edge runs outward and the other is appended backwards, so the polygon goes round the leaf
  // once. In forward order its sides would cross.
  upper.insert(upper.end(), lower.rbegin(), lower.rend());
  return rt::Path::polygon(std::move(upper));
}

// Stands a palm on foot, its crown height above and lean to the side, negative to the left. The
// trunk's middle has only 0.3 of the lean, so the trunk curves instead of tilting stiffly.
void palm(rt::Canvas& canvas, rt::Point foot, float height, float lean) {
  const rt::Point crown{foot.x + lean, foot.y - height};
  const rt::Coverage trunk =
      canvas.mask(rt::Path::polyline({foot, {foot.x + lean * 0.3f, foot.y - height * 0.5f}, crown}, 6));
  canvas.fill(trunk, rt::Paint::pattern([](float x, float y) {
                // Rings about 4.5 pixels apart (2 pi / 1.4), slanted a little by the x term so
                // that they don't lie as level stripes.
                const float ring = 0.5f + 0.5f * std::sin(y * 1.4f + x * 0.3f);
                return rt::mix(pal::kEarth, pal::kEarthDark, 0.3f + 0.5f * ring);
              }));
  canvas.shade(trunk, {pal::kHighlight, pal::kShadow, 0.4f});
  for (const auto& [degrees, length, droop, tone] :
       {std::tuple{160.0f, 46.0f, 30.0f, pal::kMoss}, std::tuple{20.0f, 46.0f, 30.0f, pal::kMoss},
        std::tuple{130.0f, 40.0f, 18.0f, pal::kGrassGreen}, std::tuple{50.0f, 42.0f, 18.0f, pal::kGrassGreen},
        std::tuple{95.0f, 30.0f, 26.0f, pal::kMossLight}, std::tuple{185.0f, 36.0f, 34.0f, pal::kGrassGreen},
        std::tuple{-5.0f, 36.0f, 34.0f, pal::kGrassGreen}}) {
    // The list gives lengths and droops for a palm 110 high. At height 118 a frond of 46 becomes
    // about 49 long. Later fronds lie over earlier ones.
    const rt::Coverage leaf = canvas.mask(frond(crown, degrees, length * height / 110, droop * height / 110));
    canvas.fill(leaf, tone);
    canvas.shade(leaf, {pal::kHighlight, pal::kShadow, 0.35f});
  }
  // Drawn last, to hide the point where the fronds meet.
  canvas.fill(rt::Path::circle(crown.x, crown.y + 2, 4), pal::kEarthDark);
}

// A water skin lying on its side, full and round, its neck tied off.
void waterSkin(rt::Canvas& canvas, rt::Point centre, float size, float tilt) {
  const rt::Argb leather = rt::mix(pal::kLeather, pal::kSandDark, 0.3f);
  // The neck begins at 0.8 of the body's half length, inside the body, so no gap opens between
  // them. Neck, body and cord turn about the same centre; a part with another pivot would come
  // loose when tilted.
  const rt::Path neck =
      rt::Path::roundRect(centre.x + size * 0.8f, centre.y - size * 0.22f, size * 0.55f, size * 0.44f, size * 0.15f)
          .rotated(tilt, centre);
  const rt::Path body = rt::Path::ellipse(centre.x, centre.y, size, size * 0.62f).rotated(tilt, centre);
  canvas.softShadow(rt::Path::ellipse(centre.x + 2, centre.y + size * 0.55f, size * 1.1f, size * 0.2f), 2,
                    rt::withAlpha(pal::kShadow, 0.45f));
  // Neck first, so that the body's fill covers the end that reaches into it.
  for (const rt::Path& part : {neck, body}) {
    const rt::Coverage m = canvas.mask(part);
    canvas.fill(m, rt::Paint::linear({0, centre.y - size}, leather, {0, centre.y + size}, shaded(leather, 0.35f)));
    canvas.shade(m, {pal::kHighlight, pal::kShadow, 0.4f});
  }
  canvas.stroke(body, 1.2f, pal::kOutline);
  canvas.stroke(neck, 1, pal::kOutline);
  canvas.fill(
      rt::Path::rect(centre.x + size * 0.95f, centre.y - size * 0.3f, size * 0.16f, size * 0.6f).rotated(tilt, centre),
      pal::kClothRed);  // the cord
  canvas.highlight(canvas.mask(body), {centre.x - size * 0.35f, centre.y - size * 0.3f}, size * 0.3f, 0.5f);
}

// ---- 1: sent away from home, at first light. ----
void paintDeparture(rt::Image& image) {
  rt::Canvas canvas(image);
  story::sky(image, {pal::kDuskHigh, pal::kDuskLow, pal::kDuskGlow, lit(pal::kDuskGlow, 0.4f)}, 0, 215);
  stars(canvas, 110, 0x51);
  story::glow(image, {262, 214}, 120, pal::kFlameYellow, 0.45f, 224);
  canvas.fill(rt::Path::circle(262, 214, 17), rt::Paint::radial({258, 209}, 20, pal::kFlameWhite, pal::kFlameYellow));
  // Needed before the hills are painted, since they take it as their lower edge, and it must have
  // its curve added by then.
  std::vector<float> near = story::skyline(kSize, 238, 14, 120, 0x12);
  // A larger y is lower: the land sinks by 12 at the left edge, rises by 12 near x = 212 and ends
  // about 4 low at the right.
  for (int x = 0; x < kSize; ++x) near[x] += 12 * std::cos(static_cast<float>(x) / kSize * story::kPi * 1.6f);
  story::land(
      image, story::skyline(kSize, 206, 9, 70, 0x11),
      [hills = rgb(shaded(pal::kDuskLow, 0.45f))](float, float, float d) {
        return lerp(hills, kShade, smooth(0, 40, d));
      },
      near);
  const story::Grass grass(kSize, kSize, 40, 0x6A1);
  story::land(image, near, [&](float x, float y, float d) { return grassAt(grass, x, y, d); });
  // The path from the door to Zudoz's paws, widening toward us.
  auto along = [](float t) { return rt::Point{100 + 150 * t + 14 * std::sin(t * 5), 240 + 100 * t * t + 20 * t}; };
  // Down the one edge from the door, then back up the other, as a closed outline. The road is 6
  // wide at the start and 58 at t = 1, where y is 360, so it runs out through the bottom of the
  // picture.
  std::vector<rt::Point> path;
  for (int i = 0; i <= 16; ++i) path.push_back(along(static_cast<float>(i) / 16));
  for (int i = 16; i >= 0; --i) {
    const float t = static_cast<float>(i) / 16;
    path.push_back({along(t).x + 6 + 52 * t * t, along(t).y});
  }
  const rt::Coverage road = canvas.mask(rt::Path::polygon(path));
  story::paint(image, road, [](float x, float y) {  // trodden sand, darker further off
    static const story::Rgb kFar = rgb(shaded(pal::kSandDark, 0.35f));
    const story::Rgb c = lerp(kFar, rgb(pal::kSandDark), smooth(240, 340, y));
    return lerp(c, rgb(pal::kSandShadow), 0.4f * story::grain(x, y, 0x13));
  });
  story::hut(image, {92, 244}, 74, true);
  story::glow(image, {104, 250}, 38, pal::kTorchOrange, 0.35f, kSize);
  // The family sees him off at the door.
  story::dog(image, story::dressed(story::kGrandfather, {.feet = {44, 258}, .height = 15}));
  story::dog(image, story::dressed(story::kFather, {.feet = {70, 257}, .height = 17}));
  story::dog(image, story::dressed(story::kMother, {.feet = {134, 254}, .height = 16, .pawRaised = true}));
  story::dog(image, story::dressed(story::kSister, {.feet = {156, 257}, .height = 11, .wag = 1}));
  // Feet lower in the picture and about three times his father's height put him close to us. At y
  // = 328 the road spans roughly x = 214 to 257, so he stands in the middle of it.
  story::dog(image, story::dressed(story::kZudoz, {.feet = {238, 328}, .height = 54, .stride = 0.8f, .pack = true}));
}

// ---- 2: weeks over the mountains, then the desert far below. ----
void paintDesertBelow(rt::Image& image) {
  rt::Canvas canvas(image);
  story::sky(image, {rt::mix(pal::kClothBlue, pal::kStoneGlint, 0.55f), pal::kStoneGlint, pal::kHighlight}, 0, 150);
  const rt::Point sun{262, 58};
  // A wide faint glow, then a narrow strong one, then the disc, so the light falls off in steps
  // from the sun.
  story::glow(image, sun, 150, pal::kFlameYellow, 0.45f, 150);
  story::glow(image, sun, 60, pal::kFlameWhite, 0.9f, 150);
  canvas.fill(rt::Path::circle(sun.x, sun.y, 20), pal::kFlameWhite);
  // Far mountains across the plain, bleached by the glare.
  story::land(image, story::skyline(kSize, 140, 9, 50, 0x21), 160, [](float, float, float d) {
    static const story::Rgb kPeaks = rgb(rt::mix(pal::kStoneGlint, pal::kDuskLow, 0.3f));
    return lerp(kPeaks, rgb(pal::kHighlight), smooth(0, 10, d));
  });
  story::dunes(image, 146, 360, 7, kNoonDunes, 0x22);
  // The mountainside he stands on falls away to the right; closer crags frame the view.
  std::vector<float> slope(kSize);
  // Level at 192 to 202 as far as x = 112, where he stands with his feet at 198, then ever
  // steeper: about 138 lower at x = 212. Further right it drops well past the bottom of the
  // picture.
  for (int x = 0; x < kSize; ++x) {
    const float fx = static_cast<float>(x);
    slope[x] =
        192 + 0.95f * std::max(0.0f, fx - 112) * (0.6f + 0.004f * fx) + 10 * rt::fractalNoise(fx, 0.5f, 26, 3, 0x23);
  }
  std::vector<float> crag = story::skyline(kSize, 306, 20, 50, 0x24);
  // Lifts the crags into a peak at the right edge: 80 higher at x = 340, about 29 higher at x =
  // 280.
  for (int x = 0; x < kSize; ++x) crag[x] -= 80 * std::exp(-std::pow((static_cast<float>(x) - 340) / 60, 2.0f));
  const story::Rock mountain(kSize, kSize, pal::kSandstoneDark, pal::kSandstoneDeep, 22, 1, 0.8f, 0x2A);
  const story::Rgb ridge = rgb(lit(pal::kSandstone, 0.3f));
  story::land(
      image, slope,
      [&](float x, float y, float d) {
        const story::Rgb c = lerp(mountain.at(x, y), kShade, 0.15f + 0.4f * smooth(0, 140, d));
        return lerp(c, ridge, 0.6f * (1 - smooth(0, 4, d)));
      },
      crag);
  const story::Rock crags(kSize, kSize, pal::kRust, pal::kSandstoneDeep, 18, 1, 0.6f, 0x2B);
  story::land(image, crag, [&](float x, float y, float d) {
    // Shade starts at 0.45 here against 0.15 on the mountainside, so the closer rock reads as a
    // dark frame.
    const story::Rgb c = lerp(crags.at(x, y), kShade, 0.45f + 0.3f * smooth(0, 60, d));
    return lerp(c, rgb(pal::kSandstone), 0.5f * (1 - smooth(0, 3, d)));
  });
  story::dog(image, story::dressed(story::kZudoz, {.feet = {84, 198}, .height = 36, .pack = true}));
}

// ---- 3: water from the last green valley before the heat. ----
void paintValley(rt::Image& image) {
  rt::Canvas canvas(image);
  story::sky(image, {rt::mix(pal::kClothBlue, pal::kStoneGlint, 0.6f), lit(pal::kStoneGlint, 0.5f), pal::kHighlight}, 0,
             130);
  // Beyond the valley's mouth the desert waits, pale with heat.
  story::dunes(image, 128, 180, 3, kNoonDunes, 0x31);
  // Worked out ahead of its painting, because the walls end at it.
  const std::vector<float> floor = story::skyline(kSize, 216, 6, 80, 0x33);
  // The valley's walls, left and right, leave a gap in the middle.
  std::vector<float> walls(kSize);
  // The bell curve pushes the skyline down by 100 round x = 185, which opens the gap. Before the
  // noise the left wall tops out at 30, the right at about 44 and the gap at about 137, above the
  // dunes' lower end at 180, so sand fills the opening.
  for (int x = 0; x < kSize; ++x) {
    const float fx = static_cast<float>(x), open = (fx - 185) / 66;
    walls[x] = 44 + 100 * std::exp(-open * open) - 14 * (1 - rt::smoothstep(100, 270, fx)) +
               14 * rt::fractalNoise(fx, 0.5f, 24, 3, 0x32);
  }
  const story::Rock cliffs(kSize, kSize, pal::kSandstone, pal::kSandstoneDeep, 26, 1.6f, 1, 0x3A);
  const story::Rgb rim = rgb(lit(pal::kSandstoneLight, 0.4f));
  story::land(
      image, walls,
      [&](float x, float y, float d) {
        const float right = smooth(170, 200, x);  // the right wall is in shade
        const story::Rgb c = lerp(cliffs.at(x, y), kShade, 0.1f + 0.3f * right + 0.25f * smooth(40, 200, d));
        return lerp(c, rim, 0.6f * (1 - smooth(0, 3, d)));
      },
      floor);
  // The green floor and the pool.
  const story::Grass green(kSize, kSize, 30, 0x34);
  story::land(image, floor, [&](float x, float y, float d) {
    constexpr story::Rgb kLight = rgb(pal::kMossLight), kMid = rgb(pal::kGrassGreen), kDark = rgb(pal::kMoss);
    const float t = std::clamp(0.2f + 0.4f * green.patch(x, y) + 0.4f * green.blade(x, y), 0.0f, 1.0f);
    const story::Rgb c = t < 0.5f ? lerp(kLight, kMid, t * 2) : lerp(kMid, kDark, t * 2 - 1);
    return lerp(c, kShade, 0.05f + 0.35f * smooth(0, 120, d));
  });
  const rt::Path poolShape = rt::Path::ellipse(200, 284, 118, 30).add(rt::Path::ellipse(130, 272, 56, 17));
  // The same shape 3 pixels lower, painted first: what the water leaves uncovered is a dark bank
  // along the near shore.
  canvas.fill(poolShape.moved(0, 3), rt::withAlpha(pal::kEarthDark, 0.8f));
  const rt::Coverage pool = canvas.mask(poolShape);
  canvas.fill(pool, rt::Paint::linear({0, 254}, rt::mix(pal::kClothBlue, pal::kStoneGlint, 0.6f), {0, 314},
                                      rt::mix(pal::kClothBlue, pal::kDungeonBlue, 0.5f)));
  rt::Path glints;  // on the water
  // Eight rows of thin ellipses. The sine shifts them sideways, and the half width stays between 8
  // and 28, so it can't turn negative.
  for (float y = 262; y < 308; y += 6.5f)
    glints.add(rt::Path::ellipse(180 + 34 * std::sin(y * 1.7f), y, 18 + 10 * std::cos(y), 0.8f));
  // Multiplying by the pool's coverage cuts off glints that would reach over the grass.
  canvas.fill(pool.times(canvas.mask(glints)), rt::withAlpha(pal::kHighlight, 0.75f));
  palm(canvas, {276, 258}, 118, -24);
  palm(canvas, {312, 270}, 90, 14);
  story::dog(image, story::dressed(story::kZudoz, {.feet = {88, 282}, .height = 46, .wag = 0.8f, .drinking = true}));
  waterSkin(canvas, {34, 290}, 13, 10);
  waterSkin(canvas, {44, 306}, 12, -8);
}

// ---- 4: the dead monolith, larger than it looked. ----
const rt::Argb kDeadRock = rt::mix(pal::kStoneLight, pal::kSandstoneDark, 0.45f);
// Serves both as the dark tone of the lit face and as the light tone of the flank, which ties the
// two sides together as one rock.
const rt::Argb kDeadRockDark = rt::mix(pal::kStoneDark, pal::kSandstoneDeep, 0.4f);

void paintMonolith(rt::Image& image) {
  rt::Canvas canvas(image);
  story::sky(image, {rt::mix(pal::kClothBlue, pal::kStoneGlint, 0.5f), pal::kStoneGlint, pal::kHighlight}, 0, 250);
  story::dunes(image, 248, 360, 5, kNoonDunes, 0x41);
  // Its shadow falls across the sand to the right.
  canvas.softShadow(rt::Path::polygon({{160, 262}, {340, 244}, {340, 292}, {210, 296}}), 6,
                    rt::withAlpha(pal::kShadow, 0.5f));
  // The rock: broader at its foot, its top broken, its lit face to the left and its flank in shade.
  auto rough = [](float t, std::uint32_t seed, float by) {
    // Less 0.5, so that the edge wanders to both sides of its line, not just to one.
    return by * (rt::fractalNoise(t, 0.5f, 30, 3, seed) - 0.5f);
  };
  // One closed outline: up the left from (56, 270), across the top, down the right to (294, 270).
  // The second and third loops start at 1 because the loop before has already set the corner.
  std::vector<rt::Point> outline;
  for (int i = 0; i <= 20; ++i) {  // up the left side
    const float t = static_cast<float>(i) / 20;
    outline.push_back({56 + 30 * t + rough(t * 300, 0x42, 10), 270 - 210 * t});
  }
  for (int i = 1; i <= 24; ++i) {  // along the broken top
    const float t = static_cast<float>(i) / 24;
    outline.push_back({86 + 178 * t, 60 - 34 * std::sin(t * 2.6f) * (1 - 0.4f * t) + rough(t * 400, 0x43, 22)});
  }
  for (int i = 1; i <= 20; ++i) {  // down the right side
    const float t = static_cast<float>(i) / 20;
    outline.push_back({264 + 30 * t + rough(t * 300, 0x44, 10), 60 + 210 * t});
  }
  const rt::Coverage slab = canvas.mask(rt::Path::polygon(outline));
  const story::Rock face(kSize, kSize, kDeadRock, kDeadRockDark, 30, 3, 0.25f, 0x46);
  const story::Rock side(kSize, kSize, kDeadRockDark, pal::kShadow, 30, 3, 0.25f, 0x47);
  // The flank's edge wanders; dark streaks run down where rain once ran.
  const story::Field edge(kSize, kSize, 4, [](float x, float y) { return rt::noise(x, y, 24, 0x45); });
  // Stretching the coordinates makes the noise change thirty times faster across than down, which
  // gives narrow upright streaks.
  const story::Field rain(kSize, kSize, 2, [](float x, float y) { return rt::noise(x * 3, y * 0.1f, 12, 0x48); });
  story::paint(image, slab, [&](float x, float y) {
    // The noise shifts the edge by up to 14 pixels. Where it is 0.5, the rock turns from face to
    // flank between x = 199 and 215.
    const float flank = smooth(206, 222, x + 14 * edge.at(x, y));
    // Outside that band one rock is enough, so the other isn't sampled; the result is the same as
    // that of the full blend.
    const story::Rgb c = flank <= 0   ? face.at(x, y)
                         : flank >= 1 ? lerp(side.at(x, y), kShade, 0.3f)
                                      : lerp(face.at(x, y), lerp(side.at(x, y), kShade, 0.3f), flank);
    // Only noise above 0.62 darkens, up to 0.3 from 0.8 on, so the streaks stay separate.
    const story::Rgb streaked = lerp(c, kShade, 0.3f * smooth(0.62f, 0.8f, rain.at(x, y)));
    return lerp(streaked, rgb(pal::kSandstoneDeep), 0.3f * smooth(200, 270, y));
  });
  canvas.shade(slab, {pal::kHighlight, pal::kShadow, 0.3f, 4, 0.5f});
  // The hut at 22 and the dog at 10 stand against a rock more than 200 high; these sizes carry its
  // scale.
  story::hut(image, {270, 274}, 22, false);
  story::dog(image, story::dressed(story::kZudoz, {.feet = {116, 286}, .height = 10, .stride = 0.5f, .pack = true}));
}

// ---- 5: from its top, the fortress far to the north. ----
void paintSummit(rt::Image& image) {
  rt::Canvas canvas(image);
  story::sky(image, {pal::kDuskHigh, pal::kDuskLow, pal::kDuskGlow, lit(pal::kDuskGlow, 0.5f)}, 10, 196);
  stars(canvas, 70, 0x52);
  const rt::Point sun{244, 188};
  story::glow(image, sun, 120, pal::kFlameYellow, 0.5f, 200);
  canvas.fill(rt::Path::circle(sun.x, sun.y, 20),
              rt::Paint::radial({sun.x - 4, sun.y - 4}, 22, pal::kFlameWhite, pal::kFlameYellow));
  // Painted before the dunes, which begin at 197 and so cover its foot at 198.
  story::fortress(canvas, {222, 198}, 2.4f, rt::mix(pal::kShadow, pal::kDuskLow, 0.25f), pal::kTorchOrange);
  story::dunes(image, 197, 360, 7,
               {rt::mix(pal::kDuskGlow, pal::kSandDark, 0.4f), rt::mix(pal::kDuskLow, pal::kSandstoneDeep, 0.5f),
                rt::mix(pal::kShadow, pal::kDuskHigh, 0.3f), rt::mix(pal::kDuskLow, pal::kDuskGlow, 0.5f)},
               0x53);
  // The summit's edge in the foreground, in shade but for the last warm light on its rim.
  std::vector<float> edge(kSize);
  // The edge sinks by a quarter pixel per column. At x = 96 it lies between 280 and 288, so his
  // feet at 288 rest on rock; change the two together.
  for (int x = 0; x < kSize; ++x) {
    const float fx = static_cast<float>(x);
    edge[x] = 256 + 0.25f * fx + 8 * rt::fractalNoise(fx, 0.5f, 20, 3, 0x55);
  }
  const story::Rock summit(kSize, kSize, rt::mix(pal::kSandstoneDeep, pal::kDuskGlow, 0.3f), pal::kShadow, 16, 1, 0.5f,
                           0x56);
  story::land(image, edge, [&](float x, float y, float d) {
    const story::Rgb c = lerp(summit.at(x, y), kShade, 0.3f + 0.4f * smooth(0, 60, d));
    return lerp(c, rgb(pal::kDuskGlow), 0.7f * (1 - smooth(0, 3, d)));
  });
  story::dog(image, story::dressed(story::kZudoz, {.feet = {96, 288}, .height = 62, .wag = 0.5f, .pack = true}));
}

// Sub-image 0 is the first page. The clamp keeps a frame outside 0 to 4 from reading past the
// table. A further page needs a new entry here, a higher limit in the clamp and a higher count
// where the sprite is registered.
void paintIntroPage(rt::Image& image, int frame) {
  static constexpr void (*kPages[])(rt::Image&) = {paintDeparture, paintDesertBelow, paintValley, paintMonolith,
                                                   paintSummit};
  kPages[std::clamp(frame, 0, 4)](image);
  // Comes after the page, as the frame must lie over the finished picture.
  story::plate(image, kCorner, kFrame);
}

// The skip area: a sandstone plaque with two arrows running on. It is shown at half its width and a quarter of
// its height, so it is painted in the 96 x 32 pixels it shows as, stretched twice as wide and four times as high.
constexpr float kSkipX = 2, kSkipY = 4;
// These must stay 96 * kSkipX and 32 * kSkipY, or the plaque no longer fits its image.
constexpr int kSkipWidth = 192, kSkipHeight = 128;

// Turns points given as shown on screen into image pixels: the plaque's middle (48, 16) becomes
// (96, 64). The vector is taken by value, so it can be stretched in place and moved on.
rt::Path shown(std::vector<rt::Point> points) {
  for (rt::Point& p : points) p = {p.x * kSkipX, p.y * kSkipY};
  return rt::Path::polygon(std::move(points));
}

// A rectangle with round sides and corners, around (48, 16) as shown.
std::vector<rt::Point> plaque(float halfWidth, float halfHeight) {
  // An ellipse whose cosine and sine are raised to 0.3, which swells it toward a rectangle: at 45
  // degrees a point lies at 0.90 of each half size, not 0.71. The power is taken of the absolute
  // value and the sign put back, since a negative base with a fractional exponent gives NaN.
  std::vector<rt::Point> pts;
  for (int i = 0; i < 64; ++i) {
    const float a = 2 * story::kPi * static_cast<float>(i) / 64, c = std::cos(a), s = std::sin(a);
    pts.push_back({48 + halfWidth * std::copysign(std::pow(std::abs(c), 0.3f), c),
                   16 + halfHeight * std::copysign(std::pow(std::abs(s), 0.3f), s)});
  }
  return pts;
}

void paintIntroSwap(rt::Image& image, int) {
  rt::Canvas canvas(image);
  // The face on top is 1.5 smaller on each side as shown, which leaves an even rim of this colour
  // although it is 3 by 6 pixels in the image.
  canvas.fill(shown(plaque(46, 14.5f)), pal::kOutline);
  const rt::Coverage face = canvas.mask(shown(plaque(44.5f, 13)));
  story::paint(image, face, [](float x, float y) {  // over the outline's colour, which it covers whole
    const story::Rgb c = lerp(rgb(pal::kSandstoneLight), rgb(pal::kSandstoneDark), y / kSkipHeight);
    // Dividing by the stretch samples the grain as it is shown, so it doesn't look squeezed on
    // screen.
    return lerp(c, rgb(pal::kSandstoneDeep), 0.25f * story::grain(x / kSkipX, y / kSkipY, 0x91));
  });
  canvas.shade(face, {pal::kHighlight, pal::kShadow, 0.4f, 3, 0.5f});
  // The arrows span 35 to 47 and 49 to 61, together centred on the plaque's 48. A pale copy one
  // shown pixel lower and to the right goes first and peeps out from under the dark one, as if the
  // arrow were cut into the stone.
  for (float x : {35.0f, 49.0f}) {  // two arrows, each a triangle with its back cut in
    canvas.fill(shown({{x + 1, 8}, {x + 13, 17}, {x + 1, 26}, {x + 4, 17}}), rt::withAlpha(pal::kHighlight, 0.6f));
    canvas.fill(shown({{x, 7}, {x + 12, 16}, {x, 25}, {x + 3, 16}}), pal::kSandstoneDeep);
  }
}

// The constructor of this one object does the registering, before anything here is called by name.
// Both origins are the middle of the image, and the 5 must match the number of page painters.
const struct RegisterIntroPages {
  RegisterIntroPages() {
    rt::Sprites::add(rt::wholeSprite("spr_Intro_Pages", kSize, kSize, kSize / 2.0, kSize / 2.0, 5, paintIntroPage));
    rt::Sprites::add(rt::wholeSprite("spr_IntroSwap", kSkipWidth, kSkipHeight, kSkipWidth / 2.0, kSkipHeight / 2.0, 1,
                                     paintIntroSwap));
  }
} registerIntroPages;

}  // namespace
