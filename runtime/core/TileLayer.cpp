#include "runtime/core/TileLayer.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/Draw.h"
#include "runtime/core/World.h"

namespace rt {

RT_REGISTER(TileLayer)

namespace {
// The cell of the grid's `count` cells a coordinate falls in, kept within -1..count so that a view however far
// away (or not a number: then no cell) makes a whole number.
int cellOf(double offset, double size, int count) {
  const double cell = std::floor(offset / size);
  if (std::isnan(cell)) return -1;
  return static_cast<int>(std::clamp(cell, -1.0, static_cast<double>(count)));
}
}  // namespace

void TileLayer::onDraw() {
  if (!tiles || grid.columns <= 0 || grid.rows <= 0) return;
  const View& v = world().view();
  const int c0 = std::max(0, cellOf(v.x - grid.x, grid.tileWidth, grid.columns));
  const int r0 = std::max(0, cellOf(v.y - grid.y, grid.tileHeight, grid.rows));
  const int c1 = std::min(grid.columns - 1, cellOf(v.x + View::width - grid.x, grid.tileWidth, grid.columns));
  const int r1 = std::min(grid.rows - 1, cellOf(v.y + View::height - grid.y, grid.tileHeight, grid.rows));
  for (int r = r0; r <= r1; ++r)
    for (int c = c0; c <= c1; ++c) {
      const int frame = grid.frames[static_cast<size_t>(r) * grid.columns + c];
      if (frame < 0) continue;
      drawSprite(tiles, frame, grid.x + c * grid.tileWidth + tiles->xOrigin,
                 grid.y + r * grid.tileHeight + tiles->yOrigin, SpriteStyle{1, 1, 0, tint, opacity, blend});
    }
}

}  // namespace rt
