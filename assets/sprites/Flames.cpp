// The flame: the one fire particle of the game, in nine pictures that each flame keeps for its life. It is
// drawn added onto what lies under it (a glow) and, for the player's flames, once more over it, and at scales
// from a spark to a bonfire, so it is a soft teardrop of nested tones without an outline: ember at the rim,
// orange, yellow, a white-hot heart low in the flame.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "assets/Palette.h"
#include "runtime/assets/Painter.h"
#include "runtime/assets/Sprite.h"

namespace {

constexpr int kWidth = 16, kHeight = 22;
constexpr float kCentreX = 8, kBase = 18;  // the bottom of the flame's round foot
constexpr int kPictures = 9;
constexpr float kPi = std::numbers::pi_v<float>;

// One tongue of flame: a round foot of `radius` at the base, narrowing to a tip `height` above it that leans
// by `lean` px and wavers along the way.
rt::Path tongue(float radius, float height, float lean, float waver, float phase) {
  constexpr int kSteps = 14;
  std::vector<rt::Point> left, right;
  for (int i = 0; i <= kSteps; ++i) {
    const float h = static_cast<float>(i) / kSteps;  // 0 at the foot's middle, 1 at the tip
    const float width = radius * std::pow(std::max(0.0f, std::sin(kPi * (0.5f + 0.5f * h))), 0.8f);
    const float bend = lean * h * h + waver * std::sin(phase + h * 2.6f * kPi) * h;
    const float y = kBase - radius * 0.2f - h * height;
    left.push_back({kCentreX + bend - width, y});
    right.push_back({kCentreX + bend + width, y});
  }
  std::vector<rt::Point> outline = left;
  outline.insert(outline.end(), right.rbegin(), right.rend());
  rt::Path s = rt::Path::polygon(outline);
  s.add(rt::Path::circle(kCentreX, kBase - radius * 0.2f, radius));
  return s;
}

// Each picture is a crown of three tongues, a tall one in the middle and two lower ones leaning out, drawn as
// four nested layers that narrow toward the foot: the heat sits low, the tips are cool and thin. The outer
// layers are see-through, so a flame added onto bright sand still shows its ember rim round a white heart.
void paintFlame(rt::Image& image, int picture) {
  rt::Canvas canvas(image);
  rt::Dice dice(rt::hash(static_cast<std::uint32_t>(picture), 0xF1A3));
  struct Tongue {
    float dx, radius, height, lean, waver, phase;
  };
  const float sway = dice.range(-2.2f, 2.2f);
  const Tongue tongues[] = {
      {0, 4.4f, dice.range(12.5f, 15.5f), sway, dice.range(0.5f, 1.3f), dice.range(0, 2 * kPi)},
      {-2.3f, 2.6f, dice.range(4.5f, 8.5f), sway * 0.5f - dice.range(1.2f, 3), dice.range(0.3f, 0.9f),
       dice.range(0, 2 * kPi)},
      {2.3f, 2.6f, dice.range(4.5f, 8.5f), sway * 0.5f + dice.range(1.2f, 3), dice.range(0.3f, 0.9f),
       dice.range(0, 2 * kPi)},
  };
  const auto layer = [&](float size) {
    rt::Path s;
    for (const Tongue& t : tongues)
      s.add(tongue(t.radius * size, t.height * (0.35f + 0.65f * size), t.lean * size, t.waver * size, t.phase)
                .moved(t.dx * size, 0));
    return s;
  };
  const rt::Point heart{kCentreX + sway * 0.15f, kBase - 2.5f};
  canvas.fill(layer(1),
              rt::Paint::radial(heart, 15, rt::withAlpha(pal::kTorchOrange, 0.55f), rt::withAlpha(pal::kEmber, 0.3f)));
  canvas.fill(layer(0.74f),
              rt::Paint::radial(heart, 11, rt::withAlpha(pal::kTorchOrange, 0.8f), rt::withAlpha(pal::kEmber, 0.55f)));
  canvas.fill(layer(0.5f), rt::Paint::radial(heart, 7, rt::withAlpha(pal::kFlameYellow, 0.95f),
                                             rt::withAlpha(pal::kTorchOrange, 0.85f)));
  canvas.fill(rt::Path::ellipse(heart.x, heart.y - 0.5f, 1.6f, 2.6f), rt::withAlpha(pal::kFlameWhite, 0.9f));
}

const struct RegisterFlames {
  RegisterFlames() {
    // The origin in the middle of the flame, so it grows and shrinks about itself.
    rt::Sprite s = rt::wholeSprite("spr_Flame_small", kWidth, kHeight, kCentreX, 13, kPictures, paintFlame);
    s.boxLeft = 3, s.boxTop = 6, s.boxRight = 13, s.boxBottom = 21;
    rt::Sprites::add(std::move(s));
  }
} registerFlames;

}  // namespace
