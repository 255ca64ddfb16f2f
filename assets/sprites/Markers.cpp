// Markers: instances the game never draws, placed in the room editor for their collision box alone. Their
// sprites only have to show up there.
#include "assets/Palette.h"
#include "runtime/assets/Painter.h"
#include "runtime/assets/Sprite.h"

namespace {

// Where harm waits: a faint red ring over the whole box.
void paintDangerZone(rt::Image& image, int) {
  rt::Canvas canvas(image);
  canvas.fill(rt::Path::circle(16, 16, 14),
              rt::Paint::radial({16, 16}, 14, rt::withAlpha(pal::kBlood, 0.05f), rt::withAlpha(pal::kBlood, 0.25f)));
  canvas.stroke(rt::Path::circle(16, 16, 13.5f), 2, rt::withAlpha(pal::kBlood, 0.6f));
}

// The screen cell the Camera tracks: a thin frame round the 800 x 480 cell, which is its box.
void paintCamera(rt::Image& image, int) {
  rt::Canvas canvas(image);
  canvas.stroke(rt::Path::rect(1, 1, 798, 478), 2, rt::withAlpha(pal::kStoneGlint, 0.6f));
}

const struct RegisterMarkers {
  RegisterMarkers() {
    rt::Sprite s;
    s.name = "spr_DangerZone";
    s.width = s.height = 32;
    s.xOrigin = s.yOrigin = 16;
    s.boxRight = s.boxBottom = 32;
    s.paint = paintDangerZone;
    rt::Sprites::add(std::move(s));
    rt::Sprites::add(rt::wholeSprite("spr_Camera", 800, 480, 400, 240, 1, paintCamera));
  }
} registerMarkers;

}  // namespace
