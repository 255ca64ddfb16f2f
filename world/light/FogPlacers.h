#pragma once
// The placers that lay a room's dark fog, one family: Darkfog_Placer covers the whole room from its top-left
// corner, Darkfog_smallSize an area the size of the view centred on itself. In its first frame a placer lays
// one Darkfog patch of ceil(width / 48) columns by ceil(height / 48) rows, every tile clear and frozen, and is
// gone in the same frame. A placer shows nothing.
#include "runtime/core/Instance.h"

struct FogPlacerRow {
  bool wholeRoom;  // the room's size from (0, 0); otherwise 800 x 480 round the placer
};

class FogPlacer : public rt::Instance {
  RT_OBJECT(FogPlacer, rt::Instance)
 public:
  double width = 0, height = 0;  // the area to cover, px

  static void describe(rt::TypeBuilder<FogPlacer>& t) { RT_FIELDS(t, width, height); }

  void onCreate() override;
  void onFrame() override;

 protected:
  explicit FogPlacer(const FogPlacerRow& row) : row_(row) {}

 private:
  const FogPlacerRow& row_;
};

class Darkfog_Placer final : public FogPlacer {
  RT_OBJECT(Darkfog_Placer, FogPlacer)
 public:
  Darkfog_Placer();
};

class Darkfog_smallSize final : public FogPlacer {
  RT_OBJECT(Darkfog_smallSize, FogPlacer)
 public:
  Darkfog_smallSize();
};
