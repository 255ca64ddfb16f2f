#pragma once
// A sand dune on the desert floor, placed by the rooms: one of its sprite's three shapes (its sub-image), lying
// just above the floor and under everything that stands or walks. It is not solid: he walks over it.
#include "runtime/core/Instance.h"

class Dune : public rt::Instance {
  RT_OBJECT(Dune, rt::Instance)
 public:
  Dune();
  void onCreate() override;
};
