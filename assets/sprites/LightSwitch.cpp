// The light switch.
//
// | sprite          | size    | origin   | sub-images                                          | collision box     |
// |-----------------|---------|----------|-----------------------------------------------------|-------------------|
// | spr_LightSwitch | 32 x 32 | (16, 16) | 0 a stone plate round a dull crystal; 1 the crystal alight | (3, 3) - (29,
// 29) |
//
// A plate of the floor, like the door switches' plates: a square of dungeon stone set into the floor, a round
// crystal sunk in its middle. Lit, the crystal burns white-gold and its light spills over the stone.
#include "assets/Palette.h"
#include "assets/sprites/SpriteRow.h"
#include "runtime/assets/Painter.h"

namespace {

constexpr float kMiddle = 16;

void paintLightSwitch(rt::Image& image, int frame) {
  rt::Canvas canvas(image);
  const bool lit = frame == 1;
  canvas.fill(rt::Path::roundRect(2, 2, 28, 28, 3), rt::withAlpha(pal::kShadow, 0.6f));  // the slot it sits in
  const rt::Coverage plate = canvas.mask(rt::Path::roundRect(3, 3, 26, 26, 2.5f));
  canvas.fill(plate, rt::Paint::pattern([](float x, float y) {
                const float grain = rt::fractalNoise(x, y, 6, 2, 0x5A17) - 0.5f;
                return rt::ramp({pal::kStoneDeep, pal::kStoneDark, pal::kStone, pal::kStoneLight},
                                0.5f + 0.25f * grain - 0.008f * (x + y - 32));
              }));
  canvas.shade(plate, {pal::kStoneGlint, pal::kShadow, 0.5f, 1, 0.4f});
  // Four notches pointing at the crystal.
  rt::Path notches;
  for (const float d : {6.5f, 25.5f}) {
    notches.add(rt::Path::line({kMiddle, d}, {kMiddle, d + (d < kMiddle ? 2.5f : -2.5f)}, 1.4f));
    notches.add(rt::Path::line({d, kMiddle}, {d + (d < kMiddle ? 2.5f : -2.5f), kMiddle}, 1.4f));
  }
  canvas.fill(canvas.mask(notches).times(plate), lit ? pal::kFlameYellow : rt::withAlpha(pal::kOutline, 0.7f));
  // The crystal in its socket.
  canvas.fill(rt::Path::circle(kMiddle, kMiddle, 7), rt::withAlpha(pal::kOutline, 0.8f));
  const rt::Coverage crystal = canvas.mask(rt::Path::circle(kMiddle, kMiddle, 5.5f));
  if (lit) {
    canvas.fill(crystal, rt::Paint::radial({kMiddle - 1, kMiddle - 1}, 6, pal::kFlameWhite, pal::kFlameYellow));
    canvas.softShadow(rt::Path::circle(kMiddle, kMiddle, 6), 3, rt::withAlpha(pal::kFlameYellow, 0.8f));
  } else {
    canvas.fill(crystal, rt::Paint::radial({kMiddle - 1.5f, kMiddle - 1.5f}, 6, pal::kStoneGlint, pal::kDungeonBlue));
  }
  canvas.highlight(crystal, {kMiddle - 2, kMiddle - 2}, 1.6f, lit ? 1.0f : 0.7f);
  canvas.outline(1, pal::kOutline);
}

const struct RegisterLightSwitch {
  RegisterLightSwitch() {
    sprites::add({"spr_LightSwitch", 32, 32, kMiddle, kMiddle, 2, 3, 3, 29, 29, paintLightSwitch});
  }
} registerLightSwitch;

}  // namespace
