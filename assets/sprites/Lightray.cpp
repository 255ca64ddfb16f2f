// The shaft of light that marks where an item still waits to be found.
//
// | sprite       | size     | origin   | sub-images                                               | collision box |
// |--------------|----------|----------|----------------------------------------------------------|---------------|
// | spr_Lightray | 72 x 168 | (36, 24) | 0 a shaft falling from above onto a pool of light 120 px below its origin |
// whole image |
//
// It is made 120 px above the item and drawn added onto the room, at a flickering opacity: so it is painted
// faint, its light growing toward the pool round the item, and its edges soft.
#include <algorithm>
#include <cmath>

#include "assets/Palette.h"
#include "runtime/assets/Painter.h"
#include "runtime/assets/Sprite.h"

namespace {

constexpr int kWidth = 72, kHeight = 168;
constexpr float kX = 36, kOriginY = 24, kItem = kOriginY + 120;

void paintLightray(rt::Image& image, int) {
  rt::Canvas canvas(image);
  const rt::Argb light = rt::mix(pal::kFlameWhite, pal::kHighlight, 0.5f);
  canvas.fill(rt::Path::rect(0, 0, kWidth, kHeight), rt::Paint::pattern([light](float x, float y) {
                // Narrow at the top, where it fades in, widest at the pool.
                const float down = std::clamp(y / kItem, 0.0f, 1.0f);
                const float half = 6 + 16 * down;
                const float across = 1 - rt::smoothstep(half * 0.45f, half, std::abs(x - kX));
                const float along = rt::smoothstep(0, kOriginY + 10, y) * (1 - rt::smoothstep(kItem, kHeight, y));
                const float motes = 0.12f * rt::smoothstep(0.72f, 0.9f, rt::noise(x, y * 0.5f, 4, 0x1A7));
                return rt::withAlpha(light, std::clamp((0.13f + 0.12f * down + motes) * across * along, 0.0f, 1.0f));
              }));
  canvas.softShadow(rt::Path::ellipse(kX, kItem, 22, 6), 4, rt::withAlpha(light, 0.3f));
}

const struct RegisterLightray {
  RegisterLightray() {
    rt::Sprites::add(rt::wholeSprite("spr_Lightray", kWidth, kHeight, kX, kOriginY, 1, paintLightray));
  }
} registerLightray;

}  // namespace
