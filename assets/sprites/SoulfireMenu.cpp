// The buttons a lit Soulfire offers Zudoz: the heart bank's two, the level-up toggle, and the four values a
// level can raise.
//
// | sprite           | size    | origin   | sub-images                                   | collision box |
// |------------------|---------|----------|----------------------------------------------|---------------|
// | spr_PayHeart     | 56 x 56 | (28, 28) | 0 give: a heart sinks in; 1 regain: it rises | whole image   |
// | spr_LevelUp      | 48 x 48 | (24, 24) | 0-23 one turn of its loop                    | whole image   |
// | spr_PowerLevelUp | 48 x 48 | (24, 24) | 0 Power, 1 Defense, 2 Skill, 3 Speed         | whole image   |
//
// The bank's buttons: give (PayHeart) shows a heart and an arrow down into the bank's slot, regain (GetHeart)
// an arrow up out of it. The toggle: a heart beating on a violet disc, rays turning behind it and chevrons
// climbing out of it. The choices: each value's emblem on a medal, with a gold plus.
//
// All are pressed with a finger (the bank's buttons are held down too), so each box is its whole image. The
// toggle runs through its 24 pictures at one a frame, from any picture: each follows the one before it and the
// last leads back to the first. It stands 68 px above the fire's foot, just over the flame's tip. The choices
// stand 60 px apart, the bank's buttons 120 px.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "assets/Palette.h"
#include "assets/sprites/Emblems.h"
#include "assets/sprites/Hearts.h"
#include "assets/sprites/Shapes.h"
#include "runtime/assets/Painter.h"
#include "runtime/assets/Sprite.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
const rt::Light kMetalLight{pal::kHighlight, pal::kShadow, 0.45f, 2, 0.4f};

// ---- The bank's buttons ----

constexpr int kBank = 56;
constexpr float kBankC = kBank / 2.0f;

void paintBankButton(rt::Image& image, int frame) {
  rt::Canvas canvas(image);
  const bool give = frame == 0;
  shapes::medal(canvas, {kBankC, kBankC}, 25);
  // The bank's slot at the bottom, a bronze-lipped mouth into the dark.
  const rt::Coverage lip = canvas.mask(rt::Path::roundRect(15, 38, 26, 7, 3.5f));
  canvas.fill(lip, rt::Paint::linear({0, 38}, pal::kSandstoneLight, {0, 45}, pal::kSandstoneDeep));
  canvas.shade(lip, kMetalLight);
  canvas.fill(rt::Path::roundRect(18, 40, 20, 3, 1.5f), pal::kOutline);
  hearts::paint(canvas, kBankC, 17, 7.5f);
  // The arrow between them, down into the slot or up out of it.
  const float tip = give ? 36 : 27, tail = give ? 27 : 36, wing = give ? -4 : 4;
  canvas.fill(rt::Path::line({kBankC, tail}, {kBankC, tip}, 2.4f), pal::kFlameYellow);
  canvas.fill(shapes::stroke({{kBankC - 4.5f, tip + wing}, {kBankC, tip}, {kBankC + 4.5f, tip + wing}}, 2.4f),
              pal::kFlameYellow);
  canvas.outline(1, pal::kOutline);
  canvas.dropShadow(1, 2, 1, rt::withAlpha(pal::kOutline, 0.4f));
}

// ---- The level-up toggle ----

constexpr int kToggle = 48, kLoop = 24;
constexpr float kToggleC = kToggle / 2.0f;

void paintLevelUp(rt::Image& image, int frame) {
  rt::Canvas canvas(image);
  const float t = static_cast<float>(frame) / kLoop;  // 0 to 1 round the loop
  const rt::Coverage disc = canvas.mask(rt::Path::circle(kToggleC, kToggleC, 19));
  canvas.fill(disc, rt::Paint::radial({kToggleC, kToggleC + 3}, 22, rt::mix(pal::kDuskLow, pal::kDuskHigh, 0.4f),
                                      rt::mix(pal::kDuskHigh, pal::kOutline, 0.5f)));
  // Eight rays turning an eighth of a turn per loop: with eight of them, the loop closes.
  rt::Path rays;
  for (int i = 0; i < 8; ++i) {
    const float a = (static_cast<float>(i) + t) * kPi / 4;
    const rt::Point c{kToggleC, kToggleC + 2};
    rays.add(rt::Path::polygon({{c.x + std::cos(a - 0.12f) * 7, c.y + std::sin(a - 0.12f) * 7},
                                {c.x + std::cos(a) * 18, c.y + std::sin(a) * 18},
                                {c.x + std::cos(a + 0.12f) * 7, c.y + std::sin(a + 0.12f) * 7}}));
  }
  canvas.fill(canvas.mask(rays).times(disc), rt::withAlpha(pal::kFlameYellow, 0.35f));
  // Chevrons climbing out of the heart, one every third of the loop, fading in and out.
  for (int k = 0; k < 3; ++k) {
    const float phase = std::fmod(t + static_cast<float>(k) / 3, 1.0f);
    const float y = kToggleC - 4 - phase * 13, fade = std::sin(phase * kPi);
    canvas.fill(canvas.mask(shapes::stroke({{kToggleC - 5.5f, y + 4}, {kToggleC, y}, {kToggleC + 5.5f, y + 4}}, 2.2f))
                    .times(disc),
                rt::withAlpha(pal::kFlameWhite, 0.95f * fade));
  }
  // The heart beats twice a loop, the second beat softer.
  const float beat =
      0.08f * std::max(0.0f, std::sin(2 * kPi * t)) + 0.04f * std::max(0.0f, std::sin(2 * kPi * t + kPi));
  hearts::paint(canvas, kToggleC, kToggleC + 5, 8 * (1 + beat), 0.7f);
  canvas.fill(shapes::outlined(rt::Path::circle(kToggleC, kToggleC, 18.5f), 2),
              rt::Paint::linear({8, 8}, pal::kFlameYellow, {40, 40}, pal::kRust));
  canvas.outline(1, pal::kOutline);
}

// ---- The four choices ----

constexpr int kChoice = 48;
constexpr float kChoiceC = kChoice / 2.0f;

void paintChoice(rt::Image& image, int frame) {
  rt::Canvas canvas(image);
  using emblems::Emblem;
  // Power, Defense, Skill, Speed.
  constexpr Emblem kValues[] = {Emblem::Attack, Emblem::Protection, Emblem::Cleverness, Emblem::Stamina};
  shapes::medal(canvas, {kChoiceC, kChoiceC}, 21);
  emblems::paint(canvas, kValues[frame], {kChoiceC, kChoiceC}, 1.2f);
  // A small gold plus: this raises it.
  const rt::Point plus{38, 10};
  const rt::Coverage gem = canvas.mask(rt::Path::circle(plus.x, plus.y, 6));
  canvas.fill(gem, rt::Paint::linear({32, 4}, pal::kFlameYellow, {44, 16}, pal::kRust));
  canvas.shade(gem, kMetalLight);
  canvas.fill(rt::Path::line({plus.x - 3, plus.y}, {plus.x + 3, plus.y}, 1.8f), pal::kFlameWhite);
  canvas.fill(rt::Path::line({plus.x, plus.y - 3}, {plus.x, plus.y + 3}, 1.8f), pal::kFlameWhite);
  canvas.outline(1, pal::kOutline);
  canvas.dropShadow(1, 2, 1, rt::withAlpha(pal::kOutline, 0.4f));
}

const struct RegisterSoulfireMenu {
  RegisterSoulfireMenu() {
    rt::Sprites::add(rt::wholeSprite("spr_PayHeart", kBank, kBank, kBankC, kBankC, 2, paintBankButton));
    rt::Sprites::add(rt::wholeSprite("spr_LevelUp", kToggle, kToggle, kToggleC, kToggleC, kLoop, paintLevelUp));
    rt::Sprites::add(rt::wholeSprite("spr_PowerLevelUp", kChoice, kChoice, kChoiceC, kChoiceC, 4, paintChoice));
  }
} registerSoulfireMenu;

}  // namespace
