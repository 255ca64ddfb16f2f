// The save slots of the main menu: a stone soul-lantern, cold while the slot is empty, lit when a self is kept
// in it.
#include <tuple>

#include "assets/Palette.h"
#include "assets/sprites/Shapes.h"
#include "runtime/assets/Painter.h"
#include "runtime/assets/Sprite.h"

namespace {

using shapes::flame;

// Tally notches on the plinth tell the three slots apart.
constexpr float kNotchSpacing = 8;

// The gradient runs straight down between two canvas heights, so each piece passes its own top and
// bottom to go from full light to full dark.
rt::Paint coldStone(float top, float bottom) {
  return rt::Paint::linear({0, top}, pal::kStoneLight, {0, bottom}, pal::kStoneDark);
}

// Paints back to front, each part covering the ones before it. Frame 0 is the empty slot; frames 1
// to 3 are lit and carry as many notches as their number.
void paintSlot(rt::Image& image, int frame) {
  rt::Canvas canvas(image);
  const bool lit = frame > 0;
  const rt::Light stoneLight{pal::kStoneGlint, pal::kShadow, 0.45f, 2, 0.4f};

  const rt::Path plinth = rt::Path::roundRect(11, 56, 50, 11, 2.5f);
  const rt::Path body = rt::Path::roundRect(15, 26, 42, 32, 2);
  const rt::Path roof = rt::Path::polygon({{7, 26}, {18, 17}, {36, 10}, {54, 17}, {65, 26}, {61, 29}, {11, 29}});
  const rt::Path finial = rt::Path::circle(36, 8, 3.5f);
  rt::Path arch = rt::Path::rect(22, 42, 28, 14);
  // The circle is centred on the rectangle's top edge with half its width as radius, so the round
  // head meets the sides flush. The window is built the same way with radius 10, which leaves a 4
  // px rim of stone at the sides and top.
  arch.add(rt::Path::circle(36, 42, 14));
  rt::Path window = rt::Path::rect(26, 42, 20, 14);
  window.add(rt::Path::circle(36, 42, 10));

  // The order matters because neighbours overlap: the body reaches down to 58 over the plinth's
  // top at 56, and the roof's eaves reach 29 over the body's top at 26.
  for (const auto& [shape, top, bottom] : {std::tuple{plinth, 56.0f, 67.0f}, std::tuple{body, 26.0f, 58.0f},
                                           std::tuple{roof, 10.0f, 29.0f}, std::tuple{finial, 4.0f, 12.0f}}) {
    const rt::Coverage m = canvas.mask(shape);
    canvas.fill(m, coldStone(top, bottom));
    canvas.fill(m, rt::Paint::pattern([](float x, float y) {
                  return rt::withAlpha(pal::kStoneDeep, 0.35f * rt::fractalNoise(x, y, 6, 2, 0x1A47));
                }));
    canvas.shade(m, stoneLight);
  }
  // The eaves throw a shadow onto the top of the body.
  canvas.fill(canvas.mask(rt::Path::rect(15, 29, 42, 3)),
              rt::Paint::linear({0, 29}, rt::withAlpha(pal::kShadow, 0.6f), {0, 32}, rt::withAlpha(pal::kShadow, 0)));
  const rt::Coverage archMask = canvas.mask(arch);
  canvas.fill(archMask, rt::Paint::linear({22, 28}, pal::kStoneLight, {50, 56}, pal::kStoneDark));
  canvas.shade(archMask, stoneLight);

  // The recess is lit from inside when the flame burns; its upper-left wall is in shade either way.
  const rt::Coverage hollow = canvas.mask(window);
  if (lit)
    canvas.fill(hollow, rt::Paint::radial({36, 50}, 17, pal::kTorchOrange, pal::kEmber));
  else
    canvas.fill(hollow, rt::Paint::linear({0, 32}, pal::kOutline, {0, 56}, pal::kDungeonBlue));
  // Dark comes first here, the reverse of stoneLight, so the hollow looks sunk in rather than
  // raised.
  canvas.shade(hollow, {pal::kOutline, lit ? pal::kFlameYellow : pal::kStoneDark, 0.5f, 3, 0.5f});
  const rt::Coverage dish = canvas.mask(rt::Path::ellipse(36, 53, 7, 2.5f));
  canvas.fill(dish, lit ? pal::kSandstoneDeep : pal::kStoneDark);
  canvas.shade(dish, {lit ? pal::kFlameYellow : pal::kStoneGlint, pal::kOutline, 0.5f, 1, 0.6f});

  if (lit) {
    // The flames go from largest to smallest, since a larger one painted later would hide the
    // brighter core.
    canvas.fill(flame({36, 52}, 21, 9, -1.5f), pal::kEmber);
    canvas.fill(flame({36, 52}, 17, 7, -1), rt::Paint::linear({0, 52}, pal::kTorchOrange, {0, 34}, pal::kFlameYellow));
    canvas.fill(flame({36, 51}, 10, 4, -0.5f),
                rt::Paint::linear({0, 51}, pal::kFlameYellow, {0, 42}, pal::kFlameWhite));
    // Flame light on the stone around the window.
    rt::Path stone = plinth;
    // The body has no hole for the window, so this wash tints the flame and the hollow too.
    stone.add(body).add(roof);
    const rt::Coverage warm = canvas.mask(stone);
    canvas.fill(warm, rt::Paint::radial({36, 44}, 30, rt::withAlpha(pal::kTorchOrange, 0.55f),
                                        rt::withAlpha(pal::kTorchOrange, 0)));
    for (int i = 0; i < frame; ++i) {
      // Centres the row on x = 36: one notch sits at 36, two at 32 and 40, three at 28, 36 and 44.
      const float x = 36 + (static_cast<float>(i) - static_cast<float>(frame - 1) / 2) * kNotchSpacing;
      const rt::Path notch = rt::Path::roundRect(x - 2, 58, 4, 7, 2);
      canvas.softShadow(notch, 2, rt::withAlpha(pal::kTorchOrange, 0.8f));
      canvas.fill(notch, rt::Paint::linear({0, 58}, pal::kFlameWhite, {0, 65}, pal::kTorchOrange));
    }
  }
  canvas.highlight(canvas.mask(finial), {34.5f, 6.5f}, 2.5f, 0.6f);
  // Outlined before the halo and the ground shadow are added, so that the line follows the lantern
  // and not its glow.
  canvas.outline(2, pal::kOutline);
  if (lit)
    canvas.softShadow(rt::Path::circle(36, 42, 24), 6, rt::withAlpha(pal::kTorchOrange, 0.3f),
                      rt::Canvas::Layer::Behind);
  canvas.softShadow(rt::Path::ellipse(38, 68, 27, 2.5f), 1, rt::withAlpha(pal::kOutline, 0.5f),
                    rt::Canvas::Layer::Behind);
}

// Constructing the one static object registers the sprite; its four frames are the range paintSlot
// is written for.
const struct RegisterSlotButton {
  RegisterSlotButton() { rt::Sprites::add(rt::wholeSprite("spr_SaveG_Button", 72, 72, 36, 36, 4, paintSlot)); }
} registerSlotButton;

}  // namespace
