#pragma once
// Blood and poison. The particles Blood_small, Blood_medium and PoisonHit spray up from a hit and fall back
// within 19 frames; they are one family that differs in its constants. Floor blood stays behind: a BloodAc
// under each small splash, Blood_Floor_Drops at the player's feet after every number for him (fading after
// 100 frames), and BloodFloor stains that room layouts place.
#include "runtime/core/Instance.h"
#include "runtime/core/Type.h"

struct ParticleConstants {
  const char* sprite;
  bool stain;           // leaves a BloodAc 20 px below its start
  bool hurtSound;       // may play the player's hurt grunt in its first frame
  double hearingRange;  // the grunt only when Zudoz is nearer than this; 0: at any distance
};

class BloodParticle : public rt::Instance {
 public:
  double counter = 10;
  double soundload = 0;  // 1 until the first frame, which may play the sound

  void onCreate() override;
  void onFrame() override;
  void onEndFrame() override;

 protected:
  explicit BloodParticle(const ParticleConstants& k) : k_(k) {}
  // The sound of the first frame, with the sound switched on.
  virtual void cry();

  template <class Self>
  static void describeFields(rt::TypeBuilder<Self>& t) {
    t.field("counter", &Self::counter).field("soundload", &Self::soundload);
  }

 private:
  const ParticleConstants& k_;
};

class Blood_small final : public BloodParticle {
  RT_OBJECT(Blood_small, rt::Instance)
 public:
  Blood_small();
  static void describe(rt::TypeBuilder<Blood_small>& t) { describeFields(t); }
};

class Blood_medium final : public BloodParticle {
  RT_OBJECT(Blood_medium, rt::Instance)
 public:
  double a = 0;  // 1: the gate keeper's blood, which cries in her voice and is pulled to the left

  Blood_medium();
  static void describe(rt::TypeBuilder<Blood_medium>& t);
  void onCreate() override;

  // The gate keeper calls this right after creating her blood.
  void gateKeeperBlood(double speed, double direction);

 private:
  void cry() override;
};

class PoisonHit final : public BloodParticle {
  RT_OBJECT(PoisonHit, rt::Instance)
 public:
  PoisonHit();
  static void describe(rt::TypeBuilder<PoisonHit>& t) { t.field("counter", &PoisonHit::counter); }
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

  static void describe(rt::TypeBuilder<Blood_Floor_Drops>& t);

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
