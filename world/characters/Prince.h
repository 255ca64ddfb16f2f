#pragma once
// The prince, found again and again on the journey. Each talk or hit-frame strike shows his next entry, up to his
// place in the series (`number`); one more, and once every bubble in the room has ended he fades, one point of
// `myHealth` an end of frame, records his number as the slot's "Prince" and is gone, leaving a heart. A prince
// whose number the slot has recorded already stands as a Stoneprince from his first end of frame, leaving a
// heart on every entry.
#include "runtime/core/Instance.h"

class Action;
class Sword;

class Prince : public rt::Instance {
  RT_OBJECT(Prince, rt::Instance)
 public:
  double myHealth = 100;  // his fade once past his last entry; -1 for each interaction
  double myAction = 0;    // talks and counted strikes
  double number = 1;      // his place in the series
  double smaller = 0;     // the highest number the slot has recorded, as he was made

  static void describe(rt::TypeBuilder<Prince>& t);

  Prince();
  void onCreate() override;
  void onFrame() override;
  void onEndFrame() override;
  void onDestroy() override;

 private:
  void talk(Action& paw);
  void struck(Sword& sword);
  void interact();
  void fadeAway();
};

// The prince in stone: no behaviour of his own.
class Stoneprince : public rt::Instance {
  RT_OBJECT(Stoneprince, rt::Instance)
 public:
  void onCreate() override;
};
