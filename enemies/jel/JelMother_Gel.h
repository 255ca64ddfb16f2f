#pragma once
// The gel puddle a Jel leaves where it dies: a patch of jelly on the floor, drawn far behind Zudoz. It ages only
// while it lies in the screen cell he is in (a frame of life each), fading out over its last 200, and is gone
// below 5; while more than 50 puddles lie in the room, every one of them loses 6 more a frame wherever it lies.
// Standing in it loads his tempo channel a little every frame, up to 10 ticks; it is not used up.
#include "runtime/core/Instance.h"

class Zudoz;

class JelMother_Gel final : public rt::Instance {
  RT_OBJECT(JelMother_Gel, rt::Instance)
 public:
  double counter = 500;    // life; its opacity is counter / 200
  double tempoPower = -1;  // added to his tempo power by the load
  double tempoHits = 1;    // added to his tempo ticks by the load

  static void describe(rt::TypeBuilder<JelMother_Gel>& t);

  JelMother_Gel();
  void onCreate() override;
  void onEndFrame() override;

 private:
  void tempoLoad(Zudoz& z);
};
