// The shield an E_Jel carries: a round buckler of dark planks with a rusted iron rim and boss. It stands on the
// bearer's feet, so its four facings (right, up, left, down) hold it where the E_Jel's front is: edge-on at its
// side, its back showing over the crown of one turned away, or its face square over the lower front.
#include <cstdint>

#include "assets/Palette.h"
#include "assets/sprites/Shapes.h"
#include "runtime/assets/Painter.h"
#include "runtime/assets/Sprite.h"

namespace {

enum class Facing { Right, Up, Left, Down };

constexpr int kWidth = 32, kHeight = 36, kFacings = 4;
constexpr float kCx = 16, kFloor = 32;  // the bearer's feet

const rt::Light kWoodLight{pal::kHighlight, pal::kShadow, 0.35f, 2, 0.5f};

// The buckler as an ellipse about `c`: planks, rim and boss; from behind, planks and the grip's strap.
void buckler(rt::Canvas& canvas, rt::Point c, float rx, float ry, bool back) {
  const rt::Path disc = rt::Path::ellipse(c.x, c.y, rx, ry);
  const rt::Coverage m = canvas.mask(disc);
  canvas.fill(m, rt::Paint::linear({c.x - rx, c.y - ry}, back ? pal::kEarth : rt::mix(pal::kLeather, pal::kEarth, 0.4f),
                                   {c.x + rx, c.y + ry}, pal::kEarthDark));
  for (const float dx : {-0.34f, 0.34f})
    canvas.fill(canvas.mask(rt::Path::rect(c.x + dx * rx - 0.5f, c.y - ry, 1, 2 * ry)).times(m),
                rt::withAlpha(pal::kEarthDark, 0.9f));
  canvas.shade(m, kWoodLight);
  canvas.fill(shapes::outlined(rt::Path::ellipse(c.x, c.y, rx - 0.8f, ry - 0.8f), 1.6f),
              rt::Paint::linear({c.x - rx, c.y - ry}, pal::kSandstoneDark, {c.x + rx, c.y + ry}, pal::kRust));
  if (back) {
    canvas.fill(rt::Path::line({c.x - rx * 0.6f, c.y}, {c.x + rx * 0.6f, c.y}, 1.6f), pal::kLeather);
    return;
  }
  const rt::Coverage boss = canvas.mask(rt::Path::ellipse(c.x, c.y, rx * 0.3f, ry * 0.3f));
  canvas.fill(boss, rt::Paint::linear({c.x - rx * 0.3f, c.y - ry * 0.3f}, pal::kSandstoneLight,
                                      {c.x + rx * 0.3f, c.y + ry * 0.3f}, pal::kRust));
  canvas.highlight(boss, {c.x - rx * 0.1f, c.y - ry * 0.12f}, rx * 0.15f, 0.8f);
}

void paintShield(rt::Image& image, int picture) {
  rt::Canvas canvas(image);
  switch (static_cast<Facing>(picture)) {
    case Facing::Right:
      buckler(canvas, {kCx + 10, kFloor - 9}, 3.6f, 8, false);
      break;
    case Facing::Left:
      buckler(canvas, {kCx - 10, kFloor - 9}, 3.6f, 8, false);
      break;
    case Facing::Up:  // behind the bearer: its top shows over the crown
      buckler(canvas, {kCx, kFloor - 19}, 8, 7, true);
      break;
    case Facing::Down:
      buckler(canvas, {kCx + 3, kFloor - 7}, 7.5f, 7, false);
      break;
  }
  canvas.outline(1, pal::kOutline);
}

const struct RegisterShield {
  RegisterShield() {
    rt::Sprite s = rt::wholeSprite("spr_ShieldForJels", kWidth, kHeight, kCx, kFloor, kFacings, paintShield);
    // What a swing meets: the bearer's front and sides, a little wider and higher than its body.
    s.boxLeft = kCx - 14, s.boxTop = kFloor - 24, s.boxRight = kCx + 14, s.boxBottom = kFloor;
    rt::Sprites::add(std::move(s));
  }
} registerShield;

}  // namespace
