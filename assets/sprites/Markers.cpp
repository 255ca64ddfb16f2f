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

const struct RegisterMarkers {
  RegisterMarkers() {
    rt::Sprite s;
    s.name = "spr_DangerZone";
    s.width = s.height = 32;
    s.xOrigin = s.yOrigin = 16;
    s.boxRight = s.boxBottom = 32;
    s.paint = paintDangerZone;
    rt::Sprites::add(std::move(s));
  }
} registerMarkers;

}  // namespace
