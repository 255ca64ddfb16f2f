// The ending's picture, the whole screen: home at sunrise, the family at the door and Zudoz coming back up the
// path. The sky at the top-left stays light for the black heading; the ground along the bottom stays
// dark for the white closing line.
#include <cmath>
#include <tuple>

#include "assets/Palette.h"
#include "assets/sprites/Story.h"
#include "runtime/assets/Painter.h"
#include "runtime/assets/Sprite.h"

namespace {

constexpr int kWidth = 800, kHeight = 480;

rt::Argb shaded(rt::Argb c, float t) { return rt::mix(c, pal::kShadow, t); }

using story::lerp;
using story::rgb;
using story::smooth;

// The meadow in the morning sun: lit along its crests toward the sunrise, darker with depth.
story::Rgb meadowAt(const story::Grass& grass, float x, float y, float depth) {
  constexpr story::Rgb kTones[] = {rgb(pal::kGrassLight), rgb(pal::kGrass), rgb(pal::kGrassGreen),
                                   rgb(pal::kGrassDark)};
  const float t = std::clamp(0.15f + 0.45f * grass.patch(x, y) + 0.3f * grass.blade(x, y), 0.0f, 0.999f) * 3;
  const int i = static_cast<int>(t);
  story::Rgb c = lerp(kTones[i], kTones[i + 1], t - static_cast<float>(i));
  c = lerp(c, rgb(pal::kFlameYellow), 0.3f * (1 - smooth(0, 24, depth)) * (1 - smooth(0, 500, x)));
  return lerp(c, rgb(pal::kShadow), 0.1f + 0.3f * smooth(40, 160, depth));
}

void paintEnding(rt::Image& image, int) {
  rt::Canvas canvas(image);
  story::sky(image,
             {rt::mix(pal::kStoneGlint, pal::kHighlight, 0.5f), pal::kHighlight, pal::kSandLight, pal::kDuskGlow}, 0,
             300);
  const rt::Point sun{150, 292};
  story::glow(image, sun, 330, pal::kFlameWhite, 0.55f, 300);
  story::glow(image, sun, 64, pal::kFlameYellow, 0.6f, 300);
  canvas.fill(rt::Path::circle(sun.x, sun.y, 34),
              rt::Paint::radial({sun.x - 8, sun.y - 8}, 40, pal::kFlameWhite, pal::kFlameYellow));
  rt::Dice puffs(0xE10);
  for (const rt::Point& cloud : {rt::Point{430, 112}, {620, 74}, {700, 168}}) {  // small clouds lit from below
    for (int i = 0; i < 6; ++i) {
      const float dx = puffs.range(-60, 60), r = puffs.range(9, 18) * (1 - std::abs(dx) / 90);
      canvas.softShadow(rt::Path::ellipse(cloud.x + dx, cloud.y - r * 0.3f, r * 1.6f, r), 3,
                        rt::withAlpha(pal::kHighlight, 0.85f));
    }
    canvas.softShadow(rt::Path::ellipse(cloud.x + 4, cloud.y + 6, 64, 4), 3, rt::withAlpha(pal::kDuskGlow, 0.6f));
  }
  // Dark grass across the bottom, where the closing line is written: blades of every height.
  std::vector<float> tufts(kWidth);
  for (int x = 0; x < kWidth; ++x) tufts[x] = 446 - 4 * rt::noise(static_cast<float>(x), 0.5f, 40, 0xE25);
  rt::Dice dice(0xE26);
  for (int i = 0; i < 420; ++i) {
    const float at = dice.range(-10, kWidth + 10), tall = dice.range(5, 20) * (dice.real() < 0.15f ? 1.6f : 1);
    const float half = dice.range(1.5f, 4.5f), bend = dice.range(-4, 4);
    for (int x = static_cast<int>(at - half - 4); x <= static_cast<int>(at + half + 4); ++x) {
      if (x < 0 || x >= kWidth) continue;
      const float off = (static_cast<float>(x) - at) / half;  // a blade's tip leans by `bend`
      const float rise = tall * std::max(0.0f, 1 - std::abs(off - bend / half * 0.5f));
      tufts[x] = std::min(tufts[x], 446 - rise);
    }
  }
  std::vector<float> hills = story::skyline(kWidth, 336, 16, 200, 0xE22);
  for (int x = 0; x < kWidth; ++x) hills[x] += 18 * std::cos(static_cast<float>(x) / kWidth * story::kPi * 2.2f);
  story::land(
      image, story::skyline(kWidth, 296, 14, 110, 0xE21),
      [](float, float, float d) {
        static const story::Rgb kHaze = rgb(rt::mix(pal::kDuskLow, pal::kStoneGlint, 0.35f));
        return lerp(kHaze, rgb(pal::kDuskLow), smooth(0, 40, d));
      },
      hills);
  const story::Grass grass(kWidth, kHeight, 60, 0xE11);
  story::land(
      image, hills, [&](float x, float y, float d) { return meadowAt(grass, x, y, d); }, tufts);

  // The path comes up from the bottom left to the door.
  std::vector<rt::Point> path;
  constexpr int kSteps = 20;
  auto along = [](float t) { return rt::Point{40 + 520 * t + 30 * std::sin(t * 4), 480 - 120 * t - 10 * t * t}; };
  for (int i = 0; i <= kSteps; ++i) {
    const float t = static_cast<float>(i) / kSteps;
    const rt::Point p = along(t);
    path.push_back({p.x, p.y - (4 + 40 * (1 - t) * (1 - t))});
  }
  for (int i = kSteps; i >= 0; --i) {
    const float t = static_cast<float>(i) / kSteps;
    const rt::Point p = along(t);
    path.push_back({p.x, p.y + (4 + 40 * (1 - t) * (1 - t))});
  }
  const rt::Coverage road = canvas.mask(rt::Path::polygon(path));
  story::paint(image, road, [](float x, float y) {
    static const story::Rgb kFar = rgb(pal::kSandMid), kNear = rgb(shaded(pal::kSandDark, 0.3f));
    const story::Rgb c = lerp(kFar, kNear, smooth(350, 480, y));
    return lerp(c, rgb(pal::kSandShadow), 0.35f * story::grain(x, y, 0xE23));
  });

  story::hut(image, {600, 362}, 150, true);
  // A tree beside the hut, its crown lit from the sunrise side.
  canvas.fill(rt::Path::polyline({{708, 366}, {712, 320}, {704, 280}}, 9), pal::kEarthDark);
  for (const auto& [x, y, r] :
       {std::tuple{700.0f, 262.0f, 34.0f}, std::tuple{728.0f, 280.0f, 26.0f}, std::tuple{676.0f, 284.0f, 24.0f}}) {
    const rt::Coverage crown = canvas.mask(rt::Path::circle(x, y, r));
    canvas.fill(crown, rt::Paint::pattern([](float px, float py) {
                  return rt::ramp({pal::kGrassGreen, pal::kMoss, rt::mix(pal::kMoss, pal::kShadow, 0.4f)},
                                  0.3f + 0.5f * rt::fractalNoise(px, py, 9, 2, 0xE24));
                }));
    canvas.shade(crown, {pal::kHighlight, pal::kShadow, 0.45f});
  }

  // The family in front of the door: the mother waves, the sister runs to meet him, the father and the
  // grandfather wait.
  story::dog(image, story::dressed(story::kGrandfather, {.feet = {664, 390}, .height = 34, .facing = -1}));
  story::dog(image, story::dressed(story::kFather, {.feet = {612, 396}, .height = 40, .facing = -1, .wag = 0.6f}));
  story::dog(image, story::dressed(story::kMother,
                                   {.feet = {556, 394}, .height = 36, .facing = -1, .wag = 0.8f, .pawRaised = true}));
  story::dog(image,
             story::dressed(story::kSister, {.feet = {490, 404}, .height = 26, .facing = -1, .stride = 1, .wag = 1}));
  story::dog(image,
             story::dressed(story::kZudoz, {.feet = {304, 432}, .height = 60, .stride = 0.7f, .wag = 1, .pack = true}));

  story::land(image, tufts, [](float, float, float d) {
    static const story::Rgb kTips = rgb(shaded(pal::kGrassDark, 0.6f));
    return lerp(kTips, rgb(pal::kOutline), smooth(0, 18, d));
  });
}

const struct RegisterEnding {
  RegisterEnding() {
    rt::Sprites::add(rt::wholeSprite("spr_Ending", kWidth, kHeight, kWidth / 2.0, kHeight / 2.0, 1, paintEnding));
  }
} registerEnding;

}  // namespace
