#pragma once
// The medicine, the goal of the journey. Zudoz's touch gives a heap of hearts, counts the medicine in the slot,
// raises the slot's playthrough at once (the world grows harder from then on, and the ending tells whom it
// cured), puts the slot's boss records back, and readies the family's next letter. A slot takes four, one
// after another; from then on a Medicine is a Heart_1, which it also turns into at the end of a frame in which
// another one raised the count past that. Only the first stands under a light ray.
#include "runtime/core/Instance.h"

class Zudoz;

class Medicine : public rt::Instance {
  RT_OBJECT(Medicine, rt::Instance)
 public:
  double hasIt = 0;       // the slot's medicine count, read when it is made and at every end of frame
  double maxNumber = 3;   // the highest count at which it is still on offer
  double heartValue = 0;  // the hearts it gives: 45 for each playthrough when it was made

  static void describe(rt::TypeBuilder<Medicine>& t);

  Medicine();
  void onCreate() override;
  void onEndFrame() override;
  void onDestroy() override;

 private:
  void touched(Zudoz& zudoz);
};
