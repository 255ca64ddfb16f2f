#pragma once
// Blood and poison. The particles Blood_small, Blood_medium and PoisonHit spray up from a hit and fall back
// within 19 frames; they are one family, the rows of BloodParticle's table. Floor blood stays behind: a BloodAc
// under each small splash, Blood_Floor_Drops at the player's feet after every number for him (fading after
// 100 frames), and BloodFloor stains that room layouts place.
#include "runtime/core/Instance.h"
#include "runtime/core/Type.h"

// What one particle differs in: its row of the family's table.
struct BloodParticleRow {
  const char* sprite;
  bool stain;           // leaves a BloodAc 20 px below its start
  bool hurtSound;       // may play the player's hurt grunt in its first frame
  double hearingRange;  // the grunt only when Zudoz is nearer than this; 0: at any distance
};

class BloodParticle : public rt::Instance {
  RT_OBJECT(BloodParticle, rt::Instance)
 public:
  double counter = 10;
  double soundload = 0;  // 1 until the first frame, which may play the sound; a field of the blood types only

  static void describe(rt::TypeBuilder<BloodParticle>& t) { RT_FIELDS(t, counter); }

  void onCreate() override;
  void onFrame() override;
  void onEndFrame() override;

 protected:
  explicit BloodParticle(const BloodParticleRow& row) : row_(row) {}
  // The sound of the first frame, with the sound switched on.
  virtual void cry();

 private:
  const BloodParticleRow& row_;
};

class Blood_small final : public BloodParticle {
  RT_OBJECT(Blood_small, BloodParticle)
 public:
  Blood_small();
  static void describe(rt::TypeBuilder<Blood_small>& t) { RT_FIELDS(t, soundload); }
};

class Blood_medium final : public BloodParticle {
  RT_OBJECT(Blood_medium, BloodParticle)
 public:
  double a = 0;  // 1: the gate keeper's blood, which cries in her voice and is pulled to the left

  Blood_medium();
  static void describe(rt::TypeBuilder<Blood_medium>& t) { RT_FIELDS(t, soundload, a); }
  void onCreate() override;

  // The gate keeper calls this right after creating her blood.
  void gateKeeperBlood(double speed, double direction);

 private:
  void cry() override;
};

class PoisonHit final : public BloodParticle {
  RT_OBJECT(PoisonHit, BloodParticle)
 public:
  PoisonHit();
};

// The stain a Blood_small leaves; it stays until the room ends.
class BloodAc : public rt::Instance {
  RT_OBJECT(BloodAc, rt::Instance)
 public:
  void onCreate() override;
};

class Blood_Floor_Drops : public rt::Instance {
  RT_OBJECT(Blood_Floor_Drops, rt::Instance)
 public:
  double bCounter = 0;  // frames lived

  static void describe(rt::TypeBuilder<Blood_Floor_Drops>& t) { RT_FIELDS(t, bCounter); }

  void onCreate() override;  // the picture grows with the playthrough
  void onFrame() override;
};

// A lasting stain of the room layouts; beyond 100 of them the oldest go.
class BloodFloor : public rt::Instance {
  RT_OBJECT(BloodFloor, rt::Instance)
 public:
  void onCreate() override;
  void onFrame() override;
  void onEndFrame() override;
};
