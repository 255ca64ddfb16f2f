#pragma once
// The urns. An Urn (one of five looks) decides when it is made what it holds: nothing half the time, else a heart
// or a stamina pickup, the smaller twice as often as the larger. A sword breaks it (with a crash): it turns into
// UrnShards, whose break animation lets the content out 15 px below it and which lie there 450 frames more, then
// fade for 50. A room may empty an urn for sure with `content` -4. The water urn WUrn holds water drops and
// breaks into WUrnShards, which let their content out at once.
//
// `content` names the type that comes out; a name of no type (-4 above all) lets nothing out. It stays with the
// urn as it turns into its shards.
#include <string>

#include "runtime/core/Instance.h"

class Sword;

struct UrnRow {
  const char* sprite;
  int looks;
  rt::TypeGetter shards;
  bool randomContent;  // draws what it holds; else it holds water
};

class UrnFamily : public rt::Instance {
  RT_OBJECT(UrnFamily, rt::Instance)
 public:
  std::string content;
  double state = 0;  // the field "destroy": 0 whole, 1 breaking, 2 broken
  double counter = 500;

  static void describe(rt::TypeBuilder<UrnFamily>& t);

  void onCreate() override;
  void onFrame() override;

 protected:
  explicit UrnFamily(const UrnRow& row);

 private:
  void struck(Sword& sword);

  const UrnRow& row_;
};

class Urn final : public UrnFamily {
  RT_OBJECT(Urn, UrnFamily)
 public:
  Urn();
};

class WUrn final : public UrnFamily {
  RT_OBJECT(WUrn, UrnFamily)
 public:
  WUrn();
};

struct ShardsRow {
  const char* sprite;
  bool water;  // the water urn's: its content comes out as it breaks, water drops as a spill of 8 to 12
};

class ShardsFamily : public rt::Instance {
  RT_OBJECT(ShardsFamily, rt::Instance)
 public:
  std::string content;
  double state = 1;      // the field "destroy": 1 breaking, 2 broken
  double counter = 500;  // frames left once broken

  static void describe(rt::TypeBuilder<ShardsFamily>& t);

  void onCreate() override;
  void onFrame() override;

 protected:
  explicit ShardsFamily(const ShardsRow& row);

 private:
  void release() const;

  const ShardsRow& row_;
};

class UrnShards final : public ShardsFamily {
  RT_OBJECT(UrnShards, ShardsFamily)
 public:
  UrnShards();
};

class WUrnShards final : public ShardsFamily {
  RT_OBJECT(WUrnShards, ShardsFamily)
 public:
  WUrnShards();
};

// Water spilt from a water urn: no behaviour of its own.
class WaterDrops : public rt::Instance {
  RT_OBJECT(WaterDrops, rt::Instance)
 public:
  WaterDrops();
};

namespace urns {

inline constexpr const char* kEmpty = "-4";  // what an empty urn holds

}  // namespace urns
