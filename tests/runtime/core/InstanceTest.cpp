// Instances and object types: the registry, inherited handlers, handles, type change and the typed queries.
#include <gtest/gtest.h>

#include "runtime/core/World.h"
#include "tests/support/CoreFixture.h"

using testing_support::CoreFixture;
using testing_support::trace;

namespace {

class TestAnimal : public rt::Instance {
  RT_OBJECT(TestAnimal, rt::Instance)
 public:
  double legs = 4;
  double hunger = 0;
  std::string name = "animal";
  static void describe(rt::TypeBuilder<TestAnimal>& t) { RT_FIELDS(t, legs, hunger, name); }
  void onCreate() override { trace().push_back("TestAnimal.onCreate " + name); }
  void onDestroy() override { trace().push_back("TestAnimal.onDestroy " + name); }
  void onFrame() override { hunger += 1; }
};
RT_REGISTER(TestAnimal)

class TestBird : public TestAnimal {
  RT_OBJECT(TestBird, TestAnimal)
 public:
  double wings = 2;
  static void describe(rt::TypeBuilder<TestBird>& t) { RT_FIELDS(t, wings); }
  TestBird() { legs = 2; }
  void onCreate() override { trace().push_back("TestBird.onCreate"); }
  // no onFrame: inherits TestAnimal's
};
RT_REGISTER(TestBird)

class TestStone : public rt::Instance {
  RT_OBJECT(TestStone, rt::Instance)
 public:
  double hunger = -1;  // same name as TestAnimal's, another type
  double weight = 10;
  static void describe(rt::TypeBuilder<TestStone>& t) { RT_FIELDS(t, hunger, weight); }
  void onCreate() override { trace().push_back("TestStone.onCreate"); }
  void onDestroy() override { trace().push_back("TestStone.onDestroy"); }
};
RT_REGISTER(TestStone)

class Instances : public CoreFixture {};

TEST_F(Instances, TheRegistryKnowsTypesFieldsAndParents) {
  const rt::TypeInfo* bird = rt::Types::find("TestBird");
  ASSERT_NE(bird, nullptr);
  EXPECT_EQ(bird->parent(), &TestAnimal::typeInfo());
  EXPECT_TRUE(bird->isA(TestAnimal::typeInfo()));
  EXPECT_FALSE(TestAnimal::typeInfo().isA(TestBird::typeInfo()));
  EXPECT_NE(bird->findField("wings"), nullptr);
  EXPECT_NE(bird->findField("legs"), nullptr);  // inherited
  EXPECT_NE(bird->findField("x"), nullptr);     // built-in
  EXPECT_EQ(bird->findField("weight"), nullptr);
  EXPECT_EQ(rt::Types::find("NoSuchType"), nullptr);
  // After the built-ins, the fields in the order the types declare them, from the root type down.
  std::vector<std::string> own;
  for (const rt::FieldInfo* f : bird->allFields())
    if (!rt::Instance::typeInfo().findField(f->name)) own.push_back(f->name);
  EXPECT_EQ(own, (std::vector<std::string>{"legs", "hunger", "name", "wings"}));
  EXPECT_EQ(bird->findField("name")->kind, rt::FieldInfo::Kind::Text);
}

TEST_F(Instances, AChildRunsItsParentsHandlersWhereItHasNone) {
  start();
  TestBird* b = rt::create<TestBird>(0, 0);
  step();
  step();
  EXPECT_EQ(b->hunger, 2);
  EXPECT_EQ(b->legs, 2);
  EXPECT_EQ(trace(), (std::vector<std::string>{"TestBird.onCreate"}));  // its own onCreate replaces the parent's
}

TEST_F(Instances, TypedQueriesIncludeDescendantsAndSkipTheDestroyed) {
  start();
  TestAnimal* a = rt::create<TestAnimal>(0, 0);
  TestBird* b1 = rt::create<TestBird>(100, 0);
  TestBird* b2 = rt::create<TestBird>(40, 0);
  rt::create<TestStone>(10, 0);
  EXPECT_EQ(rt::count<TestAnimal>(), 3);
  EXPECT_EQ(rt::count<TestBird>(), 2);
  EXPECT_EQ(rt::first<TestAnimal>(), a);
  EXPECT_EQ(rt::first<TestBird>(), b1);
  EXPECT_EQ(rt::nearest<TestBird>(90, 0), b1);
  EXPECT_EQ(rt::nearest<TestAnimal>(30, 0), b2);
  EXPECT_EQ(rt::nearest<TestAnimal>(0, 0, a), b2);  // not itself

  a->destroy();  // gone for queries at once, freed at the frame's end
  EXPECT_EQ(rt::count<TestAnimal>(), 2);
  EXPECT_EQ(rt::first<TestAnimal>(), b1);
  int visited = 0;
  rt::each<TestAnimal>([&](TestAnimal& x) {
    ++visited;
    x.name = "seen";
  });
  EXPECT_EQ(visited, 2);
  EXPECT_EQ(b2->name, "seen");
}

// Counts are kept as instances come and go, not by walking the lists: through deaths (also twice, and of a
// changed type), type changes, the frame end that frees the dead, and a room change that ends all but the
// persistent ones.
TEST_F(Instances, CountsStayTrueThroughDeathsTypeChangesFrameEndsAndRoomChanges) {
  rt::RoomTable rooms;
  rooms.add(rt::RoomDef{0, "r_TestFirst", {}, {}});
  rooms.add(rt::RoomDef{1, "r_TestSecond", {}, {}});
  rt::World& w = start(std::move(rooms));
  const auto counts = [] {
    return std::vector<int>{rt::count<TestAnimal>(), rt::count<TestBird>(), rt::count<TestStone>()};
  };
  TestAnimal* a = rt::create<TestAnimal>(0, 0);
  TestBird* b1 = rt::create<TestBird>(0, 0);
  TestBird* b2 = rt::create<TestBird>(0, 0);
  EXPECT_EQ(counts(), (std::vector<int>{3, 2, 0}));
  b1->destroy();
  b1->destroy();
  EXPECT_EQ(counts(), (std::vector<int>{2, 1, 0}));
  TestStone* s = rt::changeType<TestStone>(*b2, false);
  EXPECT_EQ(counts(), (std::vector<int>{1, 0, 1}));
  s->destroy();
  EXPECT_EQ(counts(), (std::vector<int>{1, 0, 0}));
  step();
  EXPECT_EQ(counts(), (std::vector<int>{1, 0, 0}));
  rt::create<TestBird>(0, 0)->persistent = true;
  rt::create<TestStone>(0, 0);
  EXPECT_EQ(counts(), (std::vector<int>{2, 1, 1}));
  a->destroy();
  w.gotoRoom(1);
  step();
  EXPECT_EQ(counts(), (std::vector<int>{1, 1, 0})) << "the persistent bird came along";
  rt::create<TestAnimal>(0, 0)->destroy();
  EXPECT_EQ(counts(), (std::vector<int>{1, 1, 0}));
}

TEST_F(Instances, WhatDoesNotExistIsNothing) {
  start();
  EXPECT_EQ(rt::first<TestStone>(), nullptr);
  EXPECT_EQ(rt::count<TestStone>(), 0);
  EXPECT_EQ(rt::nearest<TestStone>(0, 0), nullptr);
  int visited = 0;
  rt::each<TestStone>([&](TestStone&) { ++visited; });
  EXPECT_EQ(visited, 0);
  EXPECT_EQ(rt::get<TestStone>(rt::Handle{}), nullptr);
}

TEST_F(Instances, HandlesGoStaleAndSlotsAreReusedSafely) {
  rt::World& w = start();
  TestStone* s = rt::create<TestStone>(0, 0);
  const rt::Handle h = s->handle();
  EXPECT_EQ(w.get(h), s);
  s->destroy();
  EXPECT_EQ(w.get(h), nullptr);  // at once, before it is freed
  step();
  TestStone* again = rt::create<TestStone>(0, 0);  // may take the freed slot
  EXPECT_EQ(w.get(h), nullptr);
  EXPECT_EQ(w.get(again->handle()), again);
  EXPECT_EQ(rt::get<TestAnimal>(again->handle()), nullptr);  // typed get checks the type
}

TEST_F(Instances, DestroyingTwiceRunsTheHandlerOnce) {
  start();
  TestStone* s = rt::create<TestStone>(0, 0);
  trace().clear();
  s->destroy();
  s->destroy();
  EXPECT_EQ(trace(), (std::vector<std::string>{"TestStone.onDestroy"}));
}

TEST_F(Instances, ChangingTypeKeepsBuiltinsAndSameNamedFieldsThenRunsOldDestroyAndNewCreate) {
  rt::World& w = start();
  TestAnimal* a = rt::create<TestAnimal>(12, 34);
  a->hunger = 7;
  a->depth = -3;
  a->speed = 2;
  const rt::Handle h = a->handle();
  const std::uint64_t id = a->id();
  rt::create<TestStone>(0, 0);  // a later instance, to check the creation order is kept
  trace().clear();

  TestStone* s = rt::changeType<TestStone>(*a);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(trace(), (std::vector<std::string>{"TestAnimal.onDestroy animal", "TestStone.onCreate"}));
  EXPECT_EQ(s->x, 12);
  EXPECT_EQ(s->y, 34);
  EXPECT_EQ(s->depth, -3);
  EXPECT_EQ(s->speed, 2);
  EXPECT_EQ(s->hunger, 7);   // shared by name
  EXPECT_EQ(s->weight, 10);  // the new type's own default
  EXPECT_EQ(s->id(), id);
  EXPECT_EQ(w.get(h), s);  // the handle follows the instance
  EXPECT_EQ(rt::get<TestAnimal>(h), nullptr);
  EXPECT_EQ(rt::count<TestAnimal>(), 0);
  EXPECT_EQ(rt::count<TestStone>(), 2);
  EXPECT_EQ(rt::first<TestStone>(), s);  // still the older of the two
  step();
  EXPECT_EQ(w.get(h), s);
}

TEST_F(Instances, ChangingTypeWithoutHandlersRunsNone) {
  start();
  TestAnimal* a = rt::create<TestAnimal>(0, 0);
  trace().clear();
  TestBird* b = rt::changeType<TestBird>(*a, false);
  ASSERT_NE(b, nullptr);
  EXPECT_TRUE(trace().empty());
  EXPECT_EQ(b->legs, 4);  // the field came across over the new type's default
}

TEST_F(Instances, FieldsAreSetByNameFromText) {
  start();
  TestBird* b = rt::create<TestBird>(0, 0);
  EXPECT_EQ(rt::World::setField(*b, "wings", "3.5"), "");
  EXPECT_EQ(b->wings, 3.5);
  EXPECT_EQ(rt::World::setField(*b, "name", "robin"), "");
  EXPECT_EQ(b->name, "robin");
  EXPECT_EQ(rt::World::setField(*b, "solid", "1"), "");
  EXPECT_TRUE(b->solid);
  // A colour is 0xRRGGBB; any other number, however large, gives a colour all the same.
  struct Tint {
    const char* value;
    rt::Color color;
  };
  for (const Tint& t : {Tint{"16711935", rt::Color::rgb(0xFF00FF)}, Tint{"1e300", rt::Color::rgb(0xFFFFFF)},
                        Tint{"-1e300", rt::Color::rgb(0)}, Tint{"16777216.5", rt::Color::rgb(0)}}) {
    EXPECT_EQ(rt::World::setField(*b, "tint", t.value), "") << t.value;
    EXPECT_EQ(b->tint, t.color) << t.value;
  }
  struct Bad {
    const char* field;
    const char* value;
  };
  for (const Bad& bad : {Bad{"wings", "many"}, Bad{"wings", "nan"}, Bad{"wings", "1e999"}, Bad{"wings", ""},
                         Bad{"wings", "2x"}, Bad{"feathers", "1"}, Bad{"sprite", "spr_NoSuchSprite"}}) {
    EXPECT_NE(rt::World::setField(*b, bad.field, bad.value), "") << bad.field << "=" << bad.value;
  }
  EXPECT_EQ(b->wings, 3.5);
}

TEST_F(Instances, EachVisitsThoseThereWhenItStartedWhateverHappensToTheListMeanwhile) {
  start();
  std::vector<TestAnimal*> a;
  for (int k = 0; k < 6; ++k) {
    a.push_back(rt::create<TestAnimal>(0, 0));
    a.back()->name = "a" + std::to_string(k);
  }
  std::vector<std::string> visited;
  rt::each<TestAnimal>([&](TestAnimal& x) {
    visited.push_back(x.name);
    if (&x != a[2]) return;
    rt::changeType<TestStone>(*a[0], false);     // an earlier one leaves the list
    rt::changeType<TestBird>(*a[4], false);      // a later one is made anew as a descendant: not visited
    a[5]->destroy();                             // skipped
    rt::create<TestAnimal>(0, 0)->name = "new";  // not visited
  });
  EXPECT_EQ(visited, (std::vector<std::string>{"a0", "a1", "a2", "a3"}));
  EXPECT_EQ(rt::count<TestAnimal>(), 5);  // a1..a4 and the new one
}

TEST_F(Instances, ChangingTypeKeepsEveryBuiltin) {
  start();
  testing_support::squareSprite("test_core_square10", 10);
  TestAnimal* a = rt::create<TestAnimal>(1, 2);
  // A value of its own for every built-in, through the field table every type shows.
  const std::vector<const rt::FieldInfo*> builtins = rt::Instance::typeInfo().allFields();
  double n = 2;
  for (const rt::FieldInfo* f : builtins) {
    if (f->kind == rt::FieldInfo::Kind::Text)
      f->setText(*a, "test_core_square10");
    else
      f->setReal(*a, f->name == "blend" ? 2 : ++n);
  }
  auto valuesOf = [&](const rt::Instance& i) {
    std::vector<std::string> v;
    for (const rt::FieldInfo* f : builtins)
      v.push_back(f->name + "=" +
                  (f->kind == rt::FieldInfo::Kind::Text ? f->getText(i) : std::to_string(f->getReal(i))));
    return v;
  };
  const std::vector<std::string> before = valuesOf(*a);
  TestStone* s = rt::changeType<TestStone>(*a, false);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(valuesOf(*s), before);
  EXPECT_EQ(s->sprite, rt::Sprites::find("test_core_square10"));
  EXPECT_EQ(s->blend, rt::Blend::Subtractive);
}

class TestHermit : public rt::Instance {  // keeps its handler to itself
  RT_OBJECT(TestHermit, rt::Instance)
 private:
  void onEndFrame() override {}
};
RT_REGISTER(TestHermit)

TEST_F(Instances, TheWorldKnowsWhichHandlersATypeHas) {
  struct Case {
    const rt::TypeInfo& type;
    rt::Handler handler;
    bool has;
  };
  const Case cases[] = {
      {TestAnimal::typeInfo(), rt::Handler::Frame, true},
      {TestBird::typeInfo(), rt::Handler::Frame, true},  // its parent's
      {TestStone::typeInfo(), rt::Handler::Frame, false},
      {TestAnimal::typeInfo(), rt::Handler::Draw, false},
      {rt::Instance::typeInfo(), rt::Handler::EndFrame, false},
      {TestHermit::typeInfo(), rt::Handler::EndFrame, true},
  };
  for (const Case& c : cases) EXPECT_EQ(c.type.overrides(c.handler), c.has) << c.type.name();
}

}  // namespace
