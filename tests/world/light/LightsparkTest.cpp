// The spark of light: its growth, its fading and its place below Zudoz; what puts it out, at once or from its
// first frame on.
#include <gtest/gtest.h>

#include <string>

#include "enemies/sli/Slis.h"
#include "player/checkpoint/Soulfire.h"
#include "runtime/core/World.h"
#include "tests/enemies/EnemyFixture.h"
#include "world/light/Lightspark.h"

namespace {

using testing_support::EnemyFixture;

class Spark : public EnemyFixture {};

TEST_F(Spark, GrowsFadesAndClingsBelowHimForItsLife) {
  Zudoz& z = field();
  Lightspark& s = make<Lightspark>(z.x + 300, z.y);
  EXPECT_EQ(s.xScale, 0.25);
  EXPECT_EQ(s.counter, s.counterMax);
  EXPECT_GE(s.counterMax, 30);
  EXPECT_LE(s.counterMax, 45);
  EXPECT_EQ(s.myAim.get(), &z);
  const double life = s.counterMax;
  steps(10);
  EXPECT_NEAR(s.xScale, 0.25 + 10 * 0.04, 1e-12);
  EXPECT_EQ(s.yScale, s.xScale);
  EXPECT_DOUBLE_EQ(s.opacity, (life - 10) / life);
  EXPECT_EQ(s.x, z.x);
  EXPECT_EQ(s.y, z.y + 25);
  EXPECT_EQ(s.blend, rt::Blend::Additive);
  steps(static_cast<int>(life) - 11);
  ASSERT_TRUE(s.alive());
  const rt::Handle h = s.handle();
  step();
  EXPECT_EQ(rt::get<Lightspark>(h), nullptr);
}

TEST_F(Spark, WithoutZudozItStaysWhereItIs) {
  Zudoz& z = field();
  const double x = z.x + 300, y = z.y;
  Lightspark& s = make<Lightspark>(x, y);
  z.destroy();
  steps(3);
  EXPECT_EQ(s.x, x);
  EXPECT_EQ(s.y, y);
}

struct PartnerCase {
  const char* name;
  const char* partner;  // a type, made at the spark's place; "" for nothing
  bool gone;
};

class SparkPutOut : public Spark, public ::testing::WithParamInterface<PartnerCase> {};

// The spark is made where no Zudoz draws it away: it clings to an aim that is not there.
TEST_P(SparkPutOut, InItsFirstFrame) {
  const PartnerCase& c = GetParam();
  Zudoz& z = field();
  const double x = z.x + 300, y = z.y + 200;
  if (*c.partner) world_->create(*rt::Types::find(c.partner), x, y);
  Lightspark& s = make<Lightspark>(x, y);
  s.myAim = rt::Target();
  const rt::Handle h = s.handle();
  step();
  EXPECT_EQ(rt::get<Lightspark>(h) == nullptr, c.gone);
}

INSTANTIATE_TEST_SUITE_P(Partners, SparkPutOut,
                         ::testing::Values(PartnerCase{"Nothing", "", false}, PartnerCase{"Jel", "E_Jel", true},
                                           PartnerCase{"Fire", "Soulfire", true}, PartnerCase{"Sli", "Sli", true},
                                           PartnerCase{"Wall", "Wall_Sandstone", true}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(Spark, AnEnemyOrAWallSparesItBeforeItsFirstCount) {
  Zudoz& z = field();
  Lightspark& s = make<Lightspark>(z.x + 300, z.y + 200);
  s.myAim = rt::Target();
  s.counter = s.counterMax + 1;  // its first frame counts it only down to its life
  wallAt(s.x - 16, s.y - 16);
  const rt::Handle h = s.handle();
  step();
  EXPECT_NE(rt::get<Lightspark>(h), nullptr);
  step();
  EXPECT_EQ(rt::get<Lightspark>(h), nullptr);
}

}  // namespace
