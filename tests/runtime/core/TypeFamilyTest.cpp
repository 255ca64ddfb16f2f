// Families of types: the registered parent is the nearest registered C++ base (checked when compiled), a
// family's base answers the typed queries for all its members, a member may take up a handler of the family's,
// and a family's base is never made itself, by name or otherwise.
#include <gtest/gtest.h>

#include "runtime/core/RoomFile.h"
#include "runtime/core/World.h"
#include "tests/support/CoreFixture.h"

namespace {

class TestHammer : public rt::Instance {
  RT_OBJECT(TestHammer, rt::Instance)
 public:
  TestHammer() { sprite = testing_support::squareSprite("test_bell", 8); }
};
RT_REGISTER(TestHammer)

struct TestBellRow {
  double pitch;
};

class TestBell : public rt::Instance {
  RT_OBJECT(TestBell, rt::Instance)
 public:
  double rung = 0;
  static void describe(rt::TypeBuilder<TestBell>& t) { RT_FIELDS(t, rung); }
  double pitch() const { return row_.pitch; }
  void onFrame() override { rung += 1; }
  void hitBy(TestHammer&) { rung = -1; }

 protected:
  explicit TestBell(const TestBellRow& row) : row_(row) { sprite = testing_support::squareSprite("test_bell", 8); }

 private:
  const TestBellRow& row_;
};
RT_REGISTER_FAMILY(TestBell)

constexpr TestBellRow kSmallBell{880}, kBigBell{110};

class TestSmallBell final : public TestBell {
  RT_OBJECT(TestSmallBell, TestBell)
 public:
  TestSmallBell() : TestBell(kSmallBell) {}
};
RT_REGISTER(TestSmallBell)

// Only the big bell answers a blow, with the family's handler.
class TestBigBell final : public TestBell {
  RT_OBJECT(TestBigBell, TestBell)
 public:
  double weight = 90;
  TestBigBell() : TestBell(kBigBell) {}
  static void describe(rt::TypeBuilder<TestBigBell>& t) { RT_FIELDS(t, weight).collision(&TestBell::hitBy); }
};
RT_REGISTER(TestBigBell)

// A base that is no type of its own, between a type and its registered parent.
class TestPlainBase : public rt::Instance {};
class TestClapper : public TestPlainBase {
  RT_OBJECT(TestClapper, rt::Instance)
};
RT_REGISTER(TestClapper)

// What RT_OBJECT accepts as a parent, and what it refuses.
static_assert(rt::RegisteredParent<TestSmallBell, TestBell>);
static_assert(rt::RegisteredParent<TestBell, rt::Instance>);
static_assert(!rt::RegisteredParent<TestSmallBell, rt::Instance>, "a member may not skip its family");
static_assert(!rt::RegisteredParent<TestHammer, TestBell>, "a parent must be a C++ base");
static_assert(!rt::RegisteredParent<TestBigBell, TestSmallBell>, "a sibling is no parent");
static_assert(!rt::RegisteredParent<TestBell, TestSmallBell>, "a child is no parent");
static_assert(rt::RegisteredParent<TestClapper, rt::Instance>, "a plain C++ base in between is no type");
static_assert(!rt::RegisteredParent<TestClapper, TestPlainBase>, "a parent must be a registered type");

class Families : public testing_support::CoreFixture {};

TEST_F(Families, TheFamilysBaseAnswersTheTypedQueriesForEveryMember) {
  start();
  TestSmallBell* small = rt::create<TestSmallBell>(0, 0);
  TestBigBell* big = rt::create<TestBigBell>(100, 0);
  rt::create<TestHammer>(200, 0);
  EXPECT_EQ(rt::count<TestBell>(), 2);
  EXPECT_EQ(rt::first<TestBell>(), small);
  EXPECT_EQ(rt::nearest<TestBell>(90, 0), big);
  std::vector<double> pitches;
  rt::each<TestBell>([&](TestBell& b) { pitches.push_back(b.pitch()); });
  EXPECT_EQ(pitches, (std::vector<double>{880, 110}));
  EXPECT_TRUE(big->is<TestBell>());
  EXPECT_FALSE(big->is<TestSmallBell>());

  small->destroy();
  EXPECT_EQ(rt::count<TestBell>(), 1);
  EXPECT_EQ(rt::first<TestBell>(), big);
}

TEST_F(Families, AMemberHasTheFamilysFieldsAndHandlersAndItsOwn) {
  const rt::TypeInfo& big = TestBigBell::typeInfo();
  EXPECT_EQ(big.parent(), &TestBell::typeInfo());
  EXPECT_NE(big.findField("rung"), nullptr);
  EXPECT_NE(big.findField("weight"), nullptr);
  EXPECT_EQ(TestSmallBell::typeInfo().findField("weight"), nullptr);
  EXPECT_EQ(big.collisions().size(), 1u);
  EXPECT_TRUE(TestSmallBell::typeInfo().collisions().empty());

  start();
  TestSmallBell* small = rt::create<TestSmallBell>(0, 0);
  TestBigBell* bell = rt::create<TestBigBell>(100, 0);
  rt::create<TestHammer>(0, 0);
  rt::create<TestHammer>(100, 0);
  step();
  EXPECT_EQ(small->rung, 1);  // the family's onFrame, and no handler for the blow
  EXPECT_EQ(bell->rung, -1);  // the family's onFrame, then the family's handler it took up
}

TEST(FamilyBases, AreNeverPlacedByARoomFile) {
  rt::RoomLayout layout;
  layout.instances.push_back(rt::PlacedInstance{"TestBell", 0, 0, {}, "object 3"});
  layout.instances.push_back(rt::PlacedInstance{"TestSmallBell", 0, 0, {}, "object 4"});
  EXPECT_EQ(rt::checkRoomLayout(layout),
            "object 3: TestBell is a family of types and is never placed itself: place one of its members\n");
}

TEST(FamilyBasesDeathTest, AreNeverMade) {
  EXPECT_TRUE(TestBell::typeInfo().isFamily());
  EXPECT_FALSE(TestSmallBell::typeInfo().isFamily());
  EXPECT_DEATH(TestBell::typeInfo().make(),
               "TestBell is a family of types and is never made itself: make one of its members");
}

}  // namespace
