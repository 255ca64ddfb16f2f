#pragma once
// The floor traps, one family: nails or spikes that come up, hurt one victim and go down again. The timed ones
// rise by their own countdown (NailTrap_AllOn at once and always again, NailTrap every `counterMax` frames); the
// pressure ones (NailTrap_Armed, NailTrap_Broken, SpikeTrap) rise when Zudoz or an enemy treads on them, from their
// 50th frame on. A trap stays up for the rest of the frame it rises in and five more; an up phase hurts one victim,
// Zudoz (whatever his protection) or an enemy, by the member's power times the playthrough. A pressure trap that
// hurt Zudoz waits `counterMax` frames before it rises again. The trap sound starts again in every frame a handler
// of a sounding trap runs while it is up and Zudoz is within 90 px.
//
// A room may set `counter` (frames to the first rise, or a pressure trap's arming) and `counterMax` (the period).
// Sub-images: 0 down, 1 up, 2 and 3 the same once the trap has drawn blood.
#include "runtime/core/Instance.h"

class EnemyParent;
class Zudoz;

struct TrapRow {
  const char* sprite;
  bool timed;         // rises by its countdown, else when trodden on
  bool startsUp;      // shows up from its creation
  double counterMax;  // the period of a timed trap, the wait of a pressure trap after it hurt Zudoz
  double power;       // a hit's damage per playthrough
  struct {
    double left, top, right, bottom;  // around its origin
  } victimBox;                        // where Zudoz must stand to be hurt
  bool sounds;
  bool mayFail;  // NailTrap_Broken: works only if its `work`, drawn at creation, is 1
  bool spikes;   // SpikeTrap: a hit also renews his protection and bleeds him three times; its depth follows his
};

class TrapFamily : public rt::Instance {
  RT_OBJECT(TrapFamily, rt::Instance)
 public:
  double depthi = 0;
  double spriteChangeCountMax = 5;
  double spriteChangeCount = 5;  // frames of the up phase left; 0 down
  double used = 0;               // 1 once it has drawn blood
  double counterMax = 60;
  double counter = 60;  // frames until it may rise
  double myPower = 0;
  double hit = 0;   // 1 once this up phase has hurt someone
  double work = 1;  // NailTrap_Broken's

  static void describe(rt::TypeBuilder<TrapFamily>& t);

  void onCreate() override;
  void onFrame() override;
  void onEndFrame() override;

 protected:
  explicit TrapFamily(const TrapRow& row);
  void trodden(Zudoz& zudoz);

 private:
  void touchedByEnemy(EnemyParent& enemy);
  bool up() const;
  bool mayRise() const;
  void rise();
  void sound(const Zudoz* zudoz) const;
  bool onVictimBox(const Zudoz& zudoz) const;
  void hurt(Zudoz& zudoz);
  void hurt(EnemyParent& enemy);
  void sortByZudoz();

  const TrapRow& row_;
};

class NailTrap_AllOn final : public TrapFamily {
  RT_OBJECT(NailTrap_AllOn, TrapFamily)
 public:
  NailTrap_AllOn();
};

class NailTrap final : public TrapFamily {
  RT_OBJECT(NailTrap, TrapFamily)
 public:
  NailTrap();
};

class NailTrap_Armed final : public TrapFamily {
  RT_OBJECT(NailTrap_Armed, TrapFamily)
 public:
  static void describe(rt::TypeBuilder<NailTrap_Armed>& t);
  NailTrap_Armed();
};

class NailTrap_Broken final : public TrapFamily {
  RT_OBJECT(NailTrap_Broken, TrapFamily)
 public:
  static void describe(rt::TypeBuilder<NailTrap_Broken>& t);
  NailTrap_Broken();
};

class SpikeTrap final : public TrapFamily {
  RT_OBJECT(SpikeTrap, TrapFamily)
 public:
  static void describe(rt::TypeBuilder<SpikeTrap>& t);
  SpikeTrap();
};
