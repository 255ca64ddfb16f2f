#pragma once
// The poison fields, one family: a member is a row of PoisonField's table. A field never takes hearts itself:
// armed, the first touch of Zudoz loads his poison channel (whatever his invulnerability) and spends it, and a
// spent field wears away faster while he stands in it. Its life is its counter, which it also shows as its
// opacity: it wears down by itself, faster once spent, and by a sword in touch; a dungeon block ends it at once.
// A field left untouched grows stronger as it ages, at two points of its counter.
//
// PoisonCloud_small: a small cloud drifting slowly upward and turning as it goes, in one of five shapes, that
// poisons once and also wears down under any flame; enemies leave them, and the poison trap lets out three.
// Radiation: a fixed field that arms itself again every 10th frame of its long life, so standing in it keeps
// poisoning.
#include "enemies/base/EnemySheet.h"
#include "runtime/core/Instance.h"

class D_Block;
class Flame_small;
class Sword;
class Zudoz;

struct PoisonFieldRow {
  const char* sprite;
  enemies::Scaled poisonPower, poisonHits;  // by the playthrough at its making
  double counter = 0;
  bool drifts = false;  // made drifting upward in a random shape turned at random, and turning on
  bool rearms = false;  // armed again every 10th frame while its counter is above its start of wear
};

class PoisonField : public rt::Instance {
  RT_OBJECT(PoisonField, rt::Instance)
 public:
  double poisonPower = 0;  // what a poisoning touch gives his strength
  double poisonHits = 0;   // the ticks it adds
  double counter = 0;      // life; gone once below 1, drawn at counter / 60
  double isActive = 0;     // 1 armed, 0 spent
  double step = 0;         // frames toward the next re-arm

  static void describe(rt::TypeBuilder<PoisonField>& t);

  void onCreate() override;
  void onFrame() override;
  void onEndFrame() override;

 protected:
  explicit PoisonField(const PoisonFieldRow& row);
  // A cut of its life: more while armed than spent. The sword's, and a flame's on the members it wears.
  void wornDown();
  void burnt(Flame_small& flame);

 private:
  void struck(Sword& sword);
  void touch(Zudoz& z);
  void ended(D_Block& block);

  const PoisonFieldRow& row_;
};

class PoisonCloud_small final : public PoisonField {
  RT_OBJECT(PoisonCloud_small, PoisonField)
 public:
  static void describe(rt::TypeBuilder<PoisonCloud_small>& t);  // worn down by flames
  PoisonCloud_small();
};

class Radiation final : public PoisonField {
  RT_OBJECT(Radiation, PoisonField)
 public:
  Radiation();
};
