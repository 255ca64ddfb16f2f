#include "world/light/FogPlacers.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/World.h"
#include "world/light/Darkfog.h"

RT_REGISTER_FAMILY(FogPlacer)
RT_REGISTER(Darkfog_Placer)
RT_REGISTER(Darkfog_smallSize)

namespace {

constexpr FogPlacerRow kRoomPlacer{.wholeRoom = true};
constexpr FogPlacerRow kViewPlacer{.wholeRoom = false};

// A room file may give any size: past this many columns or rows (some 49000 px) the fog stops.
constexpr double kMostTiles = 1024;

// Tiles at 0, 48, 96 ... while short of `extent`: ceil(extent / 48) of them, none for an extent that is not a
// positive number.
int tilesAcross(double extent) {
  const double n = std::ceil(extent / Darkfog::kTileSize);
  return n > 0 ? static_cast<int>(std::min(n, kMostTiles)) : 0;
}

}  // namespace

Darkfog_Placer::Darkfog_Placer() : FogPlacer(kRoomPlacer) {}
Darkfog_smallSize::Darkfog_smallSize() : FogPlacer(kViewPlacer) {}

void FogPlacer::onCreate() {
  width = rt::View::width;
  height = rt::View::height;
  if (!row_.wholeRoom) return;
  const rt::World& world = rt::world();
  const rt::RoomDef* room = world.rooms().byIndex(world.roomIndex());
  width = room ? room->layout.width : 0;
  height = room ? room->layout.height : 0;
}

void FogPlacer::onFrame() {
  const int columns = tilesAcross(width), rows = tilesAcross(height);
  if (columns > 0 && rows > 0) {
    const double left = row_.wholeRoom ? 0 : x - rt::View::width / 2;
    const double top = row_.wholeRoom ? 0 : y - rt::View::height / 2;
    rt::create<Darkfog>(left, top)->lay(columns, rows);
  }
  destroy();
}
