#pragma once
// A room's music: loops the sound numbered `myMusic` while sound is on, starting it again whenever it is found
// silent, and cuts the soup halls' ambient in every room whose music is another sound. It starts its sound at
// its end of frame, never at its creation, so the room's stop of all sound at entry does not silence it.
#include "runtime/core/Instance.h"

class Music : public rt::Instance {
  RT_OBJECT(Music, rt::Instance)
 public:
  double myMusic = 9;

  static void describe(rt::TypeBuilder<Music>& t) { RT_FIELDS(t, myMusic); }

  void onCreate() override;
  void onEndFrame() override;
};
