// Instances and object types: the registry, inherited handlers, handles, type change and the typed queries.
#include <gtest/gtest.h>

#include "runtime/core/World.h"
#include "tests/support/CoreFixture.h"

using testing_support::CoreFixture;
using testing_support::trace;

namespace {

class Animal : public rt::Instance {
  RT_OBJECT(Animal, rt::Instance)
 public:
  double legs = 4;
  double hunger = 0;
  std::string name = "animal";
  static void describe(rt::TypeBuilder<Animal>& t) {
    t.field("legs", &Animal::legs).field("hunger", &Animal::hunger).field("name", &Animal::name);
  }
  void onCreate() override { trace().push_back("Animal.onCreate " + name); }
  void onDestroy() override { trace().push_back("Animal.onDestroy " + name); }
  void onFrame() override { hunger += 1; }
};
RT_REGISTER(Animal)

class Bird : public Animal {
  RT_OBJECT(Bird, Animal)
 public:
  double wings = 2;
  static void describe(rt::TypeBuilder<Bird>& t) { t.field("wings", &Bird::wings); }
  Bird() { legs = 2; }
  void onCreate() override { trace().push_back("Bird.onCreate"); }
  // no onFrame: inherits Animal's
};
RT_REGISTER(Bird)

class Stone : public rt::Instance {
  RT_OBJECT(Stone, rt::Instance)
 public:
  double hunger = -1;  // same name as Animal's, another type
  double weight = 10;
  static void describe(rt::TypeBuilder<Stone>& t) { t.field("hunger", &Stone::hunger).field("weight", &Stone::weight); }
  void onCreate() override { trace().push_back("Stone.onCreate"); }
  void onDestroy() override { trace().push_back("Stone.onDestroy"); }
};
RT_REGISTER(Stone)

class Instances : public CoreFixture {};

TEST_F(Instances, TheRegistryKnowsTypesFieldsAndParents) {
  const rt::TypeInfo* bird = rt::Types::find("Bird");
  ASSERT_NE(bird, nullptr);
  EXPECT_EQ(bird->parent(), &Animal::typeInfo());
  EXPECT_TRUE(bird->isA(Animal::typeInfo()));
  EXPECT_FALSE(Animal::typeInfo().isA(Bird::typeInfo()));
  EXPECT_NE(bird->findField("wings"), nullptr);
  EXPECT_NE(bird->findField("legs"), nullptr);  // inherited
  EXPECT_NE(bird->findField("x"), nullptr);     // built-in
  EXPECT_EQ(bird->findField("weight"), nullptr);
  EXPECT_EQ(rt::Types::find("NoSuchType"), nullptr);
}

TEST_F(Instances, AChildRunsItsParentsHandlersWhereItHasNone) {
  start();
  Bird* b = rt::create<Bird>(0, 0);
  step();
  step();
  EXPECT_EQ(b->hunger, 2);
  EXPECT_EQ(b->legs, 2);
  EXPECT_EQ(trace(), (std::vector<std::string>{"Bird.onCreate"}));  // its own onCreate replaces the parent's
}

TEST_F(Instances, TypedQueriesIncludeDescendantsAndSkipTheDestroyed) {
  start();
  Animal* a = rt::create<Animal>(0, 0);
  Bird* b1 = rt::create<Bird>(100, 0);
  Bird* b2 = rt::create<Bird>(40, 0);
  rt::create<Stone>(10, 0);
  EXPECT_EQ(rt::count<Animal>(), 3);
  EXPECT_EQ(rt::count<Bird>(), 2);
  EXPECT_EQ(rt::first<Animal>(), a);
  EXPECT_EQ(rt::first<Bird>(), b1);
  EXPECT_EQ(rt::nearest<Bird>(90, 0), b1);
  EXPECT_EQ(rt::nearest<Animal>(30, 0), b2);
  EXPECT_EQ(rt::nearest<Animal>(0, 0, a), b2);  // not itself

  a->destroy();  // gone for queries at once, freed at the frame's end
  EXPECT_EQ(rt::count<Animal>(), 2);
  EXPECT_EQ(rt::first<Animal>(), b1);
  int visited = 0;
  rt::each<Animal>([&](Animal& x) {
    ++visited;
    x.name = "seen";
  });
  EXPECT_EQ(visited, 2);
  EXPECT_EQ(b2->name, "seen");
}

TEST_F(Instances, WhatDoesNotExistIsNothing) {
  start();
  EXPECT_EQ(rt::first<Stone>(), nullptr);
  EXPECT_EQ(rt::count<Stone>(), 0);
  EXPECT_EQ(rt::nearest<Stone>(0, 0), nullptr);
  int visited = 0;
  rt::each<Stone>([&](Stone&) { ++visited; });
  EXPECT_EQ(visited, 0);
  EXPECT_EQ(rt::get<Stone>(rt::Handle{}), nullptr);
}

TEST_F(Instances, HandlesGoStaleAndSlotsAreReusedSafely) {
  rt::World& w = start();
  Stone* s = rt::create<Stone>(0, 0);
  const rt::Handle h = s->handle();
  EXPECT_EQ(w.get(h), s);
  s->destroy();
  EXPECT_EQ(w.get(h), nullptr);  // at once, before it is freed
  step();
  Stone* again = rt::create<Stone>(0, 0);  // may take the freed slot
  EXPECT_EQ(w.get(h), nullptr);
  EXPECT_EQ(w.get(again->handle()), again);
  EXPECT_EQ(rt::get<Animal>(again->handle()), nullptr);  // typed get checks the type
}

TEST_F(Instances, DestroyingTwiceRunsTheHandlerOnce) {
  start();
  Stone* s = rt::create<Stone>(0, 0);
  trace().clear();
  s->destroy();
  s->destroy();
  EXPECT_EQ(trace(), (std::vector<std::string>{"Stone.onDestroy"}));
}

TEST_F(Instances, ChangingTypeKeepsBuiltinsAndSameNamedFieldsThenRunsOldDestroyAndNewCreate) {
  rt::World& w = start();
  Animal* a = rt::create<Animal>(12, 34);
  a->hunger = 7;
  a->depth = -3;
  a->speed = 2;
  const rt::Handle h = a->handle();
  const std::uint64_t id = a->id();
  rt::create<Stone>(0, 0);  // a later instance, to check the creation order is kept
  trace().clear();

  Stone* s = rt::changeType<Stone>(*a);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(trace(), (std::vector<std::string>{"Animal.onDestroy animal", "Stone.onCreate"}));
  EXPECT_EQ(s->x, 12);
  EXPECT_EQ(s->y, 34);
  EXPECT_EQ(s->depth, -3);
  EXPECT_EQ(s->speed, 2);
  EXPECT_EQ(s->hunger, 7);   // shared by name
  EXPECT_EQ(s->weight, 10);  // the new type's own default
  EXPECT_EQ(s->id(), id);
  EXPECT_EQ(w.get(h), s);  // the handle follows the instance
  EXPECT_EQ(rt::get<Animal>(h), nullptr);
  EXPECT_EQ(rt::count<Animal>(), 0);
  EXPECT_EQ(rt::count<Stone>(), 2);
  EXPECT_EQ(rt::first<Stone>(), s);  // still the older of the two
  step();
  EXPECT_EQ(w.get(h), s);
}

TEST_F(Instances, ChangingTypeWithoutHandlersRunsNone) {
  start();
  Animal* a = rt::create<Animal>(0, 0);
  trace().clear();
  Bird* b = rt::changeType<Bird>(*a, false);
  ASSERT_NE(b, nullptr);
  EXPECT_TRUE(trace().empty());
  EXPECT_EQ(b->legs, 4);  // the field came across over the new type's default
}

TEST_F(Instances, FieldsAreSetByNameFromText) {
  start();
  Bird* b = rt::create<Bird>(0, 0);
  EXPECT_EQ(rt::World::setField(*b, "wings", "3.5"), "");
  EXPECT_EQ(b->wings, 3.5);
  EXPECT_EQ(rt::World::setField(*b, "name", "robin"), "");
  EXPECT_EQ(b->name, "robin");
  EXPECT_EQ(rt::World::setField(*b, "solid", "1"), "");
  EXPECT_TRUE(b->solid);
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

}  // namespace
