#pragma once
// A black cover over a part of a room, the black cover's own darkness: while Zudoz stands in it, it melts away,
// an eighth of its darkness a frame, and once gone it stays gone until the room is entered anew. Nothing brings
// it back; left half melted, it stays so until he touches it again.
#include "runtime/core/Instance.h"

class Zudoz;

class FadeBlacker : public rt::Instance {
  RT_OBJECT(FadeBlacker, rt::Instance)
 public:
  static void describe(rt::TypeBuilder<FadeBlacker>& t);

  FadeBlacker();

 private:
  void touched(Zudoz& zudoz);
};
