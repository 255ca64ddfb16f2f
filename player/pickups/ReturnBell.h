#pragma once
// The return bell as it lies where it is found. Zudoz's touch makes the slot own it, and the bag then shows its
// button, which rings him back to his last checkpoint fire. A bell the slot owns already is a Heart_1 from the
// start; one that is still lying when the bell becomes owned (a second in the same room) turns into a Heart_5
// 40 px lower at its next frame. It leaves a marker either way, stands under a light ray while not owned, and
// keeps its depth.
#include "runtime/core/Instance.h"

class Zudoz;

class ReturnBell : public rt::Instance {
  RT_OBJECT(ReturnBell, rt::Instance)
 public:
  double hasIt = 0;  // the slot owns the bell, as the file said when it was made

  static void describe(rt::TypeBuilder<ReturnBell>& t);

  ReturnBell();
  void onCreate() override;
  void onFrame() override;

 private:
  void touched(Zudoz& zudoz);
};
