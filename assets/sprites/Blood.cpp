// Blood and poison: the droplets that spray from a hit, and the blood left on the floor. Droplets are wet and
// round, lit from the top-left with one glint; floor blood is flat, darker where it pools and drying to a
// brown rim, seen from above. The lasting pool, spr_BloodFloor, is the dead dog's and lives with his sprites.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "assets/Palette.h"
#include "runtime/assets/Painter.h"
#include "runtime/assets/Sprite.h"

namespace {

// --- Droplets in flight ---

struct Droplets {
  const char* name;
  int size;                        // the square image
  float drop;                      // radius of the main drop
  pal::Colour base, bright, dark;  // the drop's colour, what its lit top leans to, what its shade leans to
  std::uint32_t seed;
};

constexpr int kDropletLooks = 5;

const Droplets kDroplets[] = {
    {"spr_Blood_small", 10, 2.4f, pal::kBlood, pal::kClothRed, pal::kShadow, 0xB1},
    {"spr_Blood_medium", 14, 3.4f, pal::kBlood, pal::kClothRed, pal::kShadow, 0xB2},
    {"spr_PoisonHit", 12, 2.8f, pal::kPoison, pal::kMossLight, pal::kPoisonDark, 0xB3},
};

// One drop, or with a tail (`tailAngle` in degrees, 90 up the image) a teardrop pulled out the way it came from.
rt::Path drop(float cx, float cy, float r, float tailAngle) {
  rt::Path s = rt::Path::circle(cx, cy, r);
  if (tailAngle < 0) return s;
  constexpr float kTail = 2.6f;  // the tip's distance from the centre, in radii
  const float toTip = tailAngle * 0.0174533f, side = std::acos(1 / kTail);
  auto at = [&](float angle, float distance) {
    return rt::Point{cx + std::cos(angle) * distance, cy - std::sin(angle) * distance};
  };
  s.add(rt::Path::polygon({at(toTip, r * kTail), at(toTip + side, r), at(toTip - side, r)}));
  return s;
}

// Each look is a different spray: one drop, a pair, a tailed drop, a fleck of three, a burst.
void paintDroplets(const Droplets& d, rt::Image& image, int look) {
  rt::Canvas canvas(image);
  rt::Dice dice(rt::hash(d.seed, static_cast<std::uint32_t>(look)));
  const float c = d.size / 2.0f;
  rt::Path body;
  switch (look) {
    case 0:
      body = drop(c, c, d.drop, -1);
      break;
    case 1:
      body = drop(c - d.drop * 0.5f, c + d.drop * 0.3f, d.drop * 0.9f, -1);
      body.add(rt::Path::circle(c + d.drop * 0.9f, c - d.drop * 0.8f, d.drop * 0.5f));
      break;
    case 2:
      body = drop(c, c + d.drop * 0.6f, d.drop * 0.8f, 90 + dice.range(-35, 35));
      break;
    case 3:
      for (int k = 0; k < 3; ++k)
        body.add(rt::Path::circle(c + dice.range(-d.drop, d.drop), c + dice.range(-d.drop, d.drop),
                                  d.drop * dice.range(0.4f, 0.65f)));
      break;
    default:
      body = rt::Path::circle(c, c, d.drop * 0.75f);
      for (int k = 0; k < 4; ++k) {
        const float along = d.drop * 1.25f;
        body.add(rt::Path::circle(c, c - along, d.drop * 0.35f).rotated(k * 90.0f + dice.range(10, 80), {c, c}));
      }
  }
  const rt::Coverage mask = canvas.mask(body);
  canvas.fill(mask, rt::Paint::linear({0, c - d.drop}, rt::mix(d.base, d.bright, 0.4f), {0, c + d.drop},
                                      rt::mix(d.base, d.dark, 0.35f)));
  canvas.shade(mask, {pal::kHighlight, d.dark, 0.25f});
  canvas.highlight(mask, {c - d.drop * 0.35f, c - d.drop * 0.4f}, std::max(1.0f, d.drop * 0.4f), 0.9f);
  canvas.outline(1, rt::withAlpha(rt::mix(d.dark, pal::kOutline, 0.5f), 0.55f));
}

// --- Blood on the floor ---

// As the dead dog's pool: fresh red where it is thick, drying dark toward its rim, with a faint wet sheen.
void paintStain(rt::Canvas& canvas, const rt::Path& pool, const rt::Path& flecks, rt::Point centre, float reach) {
  const rt::Argb fresh = rt::mix(pal::kBlood, pal::kClothRed, 0.2f);
  const rt::Argb dried = rt::mix(pal::kBlood, pal::kShadow, 0.5f);
  const rt::Coverage mask = canvas.mask(pool);
  canvas.fill(mask, rt::Paint::radial(centre, reach, fresh, dried));
  canvas.fill(flecks, dried);
  canvas.highlight(mask, {centre.x - reach * 0.3f, centre.y - reach * 0.2f}, std::max(1.0f, reach * 0.2f), 0.22f);
}

// Round drops, each with a rim a little darker than its heart, scattered over an ellipse around (cx, cy).
rt::Path scatter(rt::Dice& dice, float cx, float cy, int count, float small, float large, float spreadX,
                 float spreadY) {
  rt::Path s;
  for (int k = 0; k < count; ++k) {
    const float a = dice.range(0, 6.2831853f), r = std::sqrt(dice.real());
    s.add(rt::Path::circle(cx + std::cos(a) * r * spreadX, cy + std::sin(a) * r * spreadY, dice.range(small, large)));
  }
  return s;
}

// Where a small splash came down: a splat and a few flecks around it.
constexpr int kAcW = 16, kAcH = 12;
void paintBloodAc(rt::Image& image, int) {
  rt::Canvas canvas(image);
  rt::Dice dice(0xAC);
  const float cx = kAcW / 2.0f, cy = kAcH / 2.0f;
  rt::Path pool = rt::Path::ellipse(cx, cy, 3, 2.2f);
  pool.add(scatter(dice, cx, cy, 3, 1, 1.6f, 2.5f, 1.5f));
  paintStain(canvas, pool, scatter(dice, cx, cy, 5, 0.7f, 1.1f, 6, 4), {cx, cy}, 4);
}

// Drops at the player's feet: picture 0 a single drop, the higher pictures ever more and larger drops, a
// smear where they run together, flecks thrown around (the playthrough picks from higher pictures).
constexpr int kDropsW = 44, kDropsH = 28, kDropsLooks = 41;
void paintFloorDrops(rt::Image& image, int look) {
  rt::Canvas canvas(image);
  rt::Dice dice(rt::hash(0xD0, static_cast<std::uint32_t>(look)));
  const float grow = static_cast<float>(look) / (kDropsLooks - 1);  // 0 to 1
  const float cx = kDropsW / 2.0f, cy = kDropsH / 2.0f;
  rt::Path pool = rt::Path::circle(cx, cy, 1.4f + grow * 1.2f);
  pool.add(scatter(dice, cx, cy, look / 2, 1.1f + grow * 0.5f, 1.6f + grow * 1.6f, 4 + grow * 14, 3 + grow * 7));
  if (look > 16) pool.add(rt::Path::ellipse(cx + dice.range(-3, 3), cy, 2 + grow * 4, 1.5f + grow * 2.5f));
  const rt::Path flecks = scatter(dice, cx, cy, look / 4, 0.5f, 0.9f, 6 + grow * 15, 4 + grow * 8);
  paintStain(canvas, pool, flecks, {cx, cy}, 3 + grow * 12);
}

void add(const char* name, int w, int h, int frames, std::function<void(rt::Image&, int)> paint) {
  // The origin in the centre: they fly, or lie where they fell.
  rt::Sprites::add(rt::wholeSprite(name, w, h, w / 2.0, h / 2.0, frames, std::move(paint)));
}

const struct RegisterBlood {
  RegisterBlood() {
    for (const Droplets& d : kDroplets)
      add(d.name, d.size, d.size, kDropletLooks, [&d](rt::Image& image, int look) { paintDroplets(d, image, look); });
    add("spr_BloodAc", kAcW, kAcH, 1, paintBloodAc);
    add("spr_Blood_Floor_Drops", kDropsW, kDropsH, kDropsLooks, paintFloorDrops);
  }
} registerBlood;

}  // namespace
