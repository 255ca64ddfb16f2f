#pragma once
// The tracker of the screen cell the player is in: the 800 x 480 rectangle centred on it. When Zudoz leaves
// the cell he asks it to slide one cell his way, 15 px a frame, the vertical axis first; since it moves only
// by whole cells, the cells of a room form a fixed grid around where it started. Enemies and gel puddles test
// whether they overlap it, so its collision box is the cell. It is never drawn.
#include "runtime/core/Instance.h"

class Camera : public rt::Instance {
  RT_OBJECT(Camera, rt::Instance)
 public:
  double move = 0;  // 0 standing; sliding 1 right, 2 up, 3 left, 4 down
  double moveSpeed = 15;
  double myAimX = 0, myAimY = 0;  // where the slide ends

  static void describe(rt::TypeBuilder<Camera>& t) { RT_FIELDS(t, move, moveSpeed, myAimX, myAimY); }

  Camera();
  void onCreate() override;
  void onFrame() override;

  // Zudoz's request at the end of his frame, taken only while the camera stands: a player beyond the cell's
  // left or right edge, then beyond its top or bottom edge, asks for a slide that way. Both asking, the
  // vertical slide comes first (the horizontal aim stays written). On the edge is still inside.
  void requestSlide(double playerX, double playerY);
};
