#pragma once
// A room's floor layer as an instance, so floors take their place in the one back-to-front drawing order.
#include "runtime/core/Instance.h"
#include "runtime/core/Room.h"

namespace rt {

class TileLayer : public Instance {
  RT_OBJECT(TileLayer, Instance)
 public:
  TileGrid grid;
  const Sprite* tiles = nullptr;
  void onDraw() override;  // only the cells the view shows
};

}  // namespace rt
