#pragma once
// A map piece as it lies where it is found, one of the eleven areas' (MapPieces.h) by its code and its number,
// which a room that places another than the first sets together. Zudoz's touch records it in the slot file and
// in his flag, and the bag then shows its page. A piece he has found already turns into a Heart_1 40 px lower
// at its next frame. It leaves a marker where it starts, casts no light and keeps its depth; the first eight
// wear their area's colour on the ribbon.
#include <string>

#include "runtime/core/Instance.h"

class Zudoz;

class Map_Pickup : public rt::Instance {
  RT_OBJECT(Map_Pickup, rt::Instance)
 public:
  std::string myName;     // its code, also its key in LOC
  double myrealName = 1;  // its number

  static void describe(rt::TypeBuilder<Map_Pickup>& t);

  Map_Pickup();
  void onCreate() override;
  void onFrame() override;
  void onDraw() override;

 private:
  void touched(Zudoz& zudoz);
};
