// The sword's swing and the paw probe's box. The swing is painted for angle 0, a cut ahead of Zudoz from high
// to low; the game turns the sprite by the facing angle.
#include <cmath>
#include <numbers>
#include <vector>

#include "assets/Palette.h"
#include "runtime/assets/Painter.h"
#include "runtime/assets/Sprite.h"

namespace {

// The sprite's origin sits on the spot the game places the sword; the paw that holds the grip is a little
// ahead of it, and the blade turns about that paw.
constexpr int kSwingWidth = 60, kSwingHeight = 92;
constexpr float kOriginX = 6, kOriginY = 46;
constexpr float kPawX = kOriginX + 6, kPawY = kOriginY;
constexpr int kSwingFrames = 6;
constexpr float kGuard = 7, kTip = 42;  // distances from the paw
constexpr float kPi = std::numbers::pi_v<float>;

// The blade's heading per sub-image in degrees counter-clockwise (up is positive), and how far back behind it
// the trail of the cut reaches. Sub-image 0, the raised blade, is never shown: the swing has moved on by the
// time it is first drawn.
struct SwingStep {
  float heading;
  float trail;
  float glow;  // the trail's brightness
};
constexpr SwingStep kSteps[kSwingFrames] = {{80, 0, 0}, {56, 26, 0.7f},   {28, 48, 0.9f},
                                            {0, 62, 1}, {-26, 66, 0.85f}, {-46, 50, 0.45f}};

rt::Point along(float degrees, float r) {
  const float a = degrees * kPi / 180;
  return {kPawX + std::cos(a) * r, kPawY - std::sin(a) * r};
}

// A crescent between the tip's path and a thinner inner edge, from the blade back to where it came from.
void paintTrail(rt::Canvas& canvas, const SwingStep& step) {
  constexpr int kSegments = 16;
  std::vector<rt::Point> band;
  for (int k = 0; k <= kSegments; ++k) band.push_back(along(step.heading + step.trail * k / kSegments, kTip + 1.5f));
  for (int k = kSegments; k >= 0; --k) {
    const float t = static_cast<float>(k) / kSegments;
    band.push_back(along(step.heading + step.trail * t, kTip - 8 - 14 * (1 - t) * (1 - t)));
  }
  const rt::Point lead = along(step.heading, kTip), tail = along(step.heading + step.trail, kTip);
  const rt::Path crescent = rt::Path::polygon(band);
  // Cool toward its end, so the cut still shows against sunlit sand.
  canvas.fill(crescent, rt::Paint::linear(lead, rt::withAlpha(pal::kFlameWhite, step.glow), tail,
                                          rt::withAlpha(pal::kStoneGlint, 0)));
  // The edge the tip cut, brightest next to the blade.
  std::vector<rt::Point> edge;
  for (int k = 0; k <= kSegments / 2; ++k) edge.push_back(along(step.heading + step.trail * k / kSegments, kTip));
  canvas.fill(rt::Path::polyline(edge, 1.8f), rt::Paint::linear(lead, rt::withAlpha(pal::kFlameWhite, step.glow),
                                                                edge.back(), rt::withAlpha(pal::kFlameWhite, 0)));
}

void paintSwing(rt::Image& image, int frame) {
  rt::Canvas canvas(image);
  const SwingStep& step = kSteps[frame];
  // The blade, its guard and the grip in the paw; outlined alone, so the trail stays soft.
  const rt::Point guard = along(step.heading, kGuard), tip = along(step.heading, kTip);
  const rt::Point grip = along(step.heading, -2);
  const rt::Point base = along(step.heading, kGuard + 4);
  const float nx = -std::sin(step.heading * kPi / 180), ny = -std::cos(step.heading * kPi / 180);  // across
  const rt::Path blade = rt::Path::polygon({{guard.x + nx * 2.2f, guard.y + ny * 2.2f},
                                            {base.x + nx * 2.4f, base.y + ny * 2.4f},
                                            along(step.heading, kTip - 5),
                                            tip,
                                            {guard.x - nx * 2.2f, guard.y - ny * 2.2f}});
  const rt::Coverage bladeMask = canvas.mask(blade);
  canvas.fill(bladeMask, rt::Paint::linear(guard, pal::kStoneGlint, tip, pal::kStoneLight));
  canvas.shade(bladeMask, {pal::kHighlight, pal::kShadow, 0.35f});
  canvas.fill(rt::Path::line(base, along(step.heading, kTip - 3), 0.9f), rt::withAlpha(pal::kHighlight, 0.9f));
  canvas.fill(rt::Path::line(grip, guard, 3.2f), pal::kLeather);
  canvas.fill(rt::Path::circle(grip.x, grip.y, 2), pal::kSandstoneDark);
  const rt::Path crossguard =
      rt::Path::line({guard.x + nx * 4.5f, guard.y + ny * 4.5f}, {guard.x - nx * 4.5f, guard.y - ny * 4.5f}, 2.6f);
  const rt::Coverage guardMask = canvas.mask(crossguard);
  canvas.fill(guardMask, pal::kSandstone);
  canvas.shade(guardMask, {pal::kHighlight, pal::kShadow, 0.4f});
  canvas.outline(1, pal::kOutline);
  if (step.trail > 0) paintTrail(canvas, step);
}

// The paw probe is never drawn; its box only has to show up when someone looks at the sheets.
void paintAction(rt::Image& image, int) {
  rt::Canvas canvas(image);
  canvas.stroke(rt::Path::roundRect(1, 1, 22, 22, 4), 1.5f, rt::withAlpha(pal::kHighlight, 0.35f));
}

const struct RegisterSword {
  RegisterSword() {
    rt::Sprite swing =
        rt::wholeSprite("spr_Sword", kSwingWidth, kSwingHeight, kOriginX, kOriginY, kSwingFrames, paintSwing);
    // The whole sweep ahead of the paw, so a swing meets what stands anywhere along its arc.
    swing.boxLeft = kPawX - 4, swing.boxTop = kPawY - kTip - 2, swing.boxRight = kPawX + kTip + 2;
    swing.boxBottom = kPawY + kTip + 2;
    rt::Sprites::add(std::move(swing));
    rt::Sprites::add(rt::wholeSprite("spr_Action", 24, 24, 12, 12, 1, paintAction));
  }
} registerSword;

}  // namespace
