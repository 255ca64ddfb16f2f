// Targets: fields that name one instance, while it lives, or an object type, whichever instance of it there is.
#include <gtest/gtest.h>

#include "runtime/core/World.h"
#include "tests/support/CoreFixture.h"

namespace {

class TestSpeaker : public rt::Instance {
  RT_OBJECT(TestSpeaker, rt::Instance)
 public:
  // Shares its name with the fields of TestListener and TestCounter below, which is what lets a
  // type change match them up.
  rt::Target myAim;
  double volume = 1;
  static void describe(rt::TypeBuilder<TestSpeaker>& t) { RT_FIELDS(t, myAim, volume); }
};
RT_REGISTER(TestSpeaker)

class TestLoudSpeaker : public TestSpeaker {
  // Adds no field or handler. It is there to be found through its parent's type, while a target of
  // this type must pass over plain speakers.
  RT_OBJECT(TestLoudSpeaker, TestSpeaker)
};
RT_REGISTER(TestLoudSpeaker)

// Another type with a target of the same name, and one whose field of that name is a number.
class TestListener : public rt::Instance {
  RT_OBJECT(TestListener, rt::Instance)
 public:
  rt::Target myAim;
  static void describe(rt::TypeBuilder<TestListener>& t) { RT_FIELDS(t, myAim); }
};
RT_REGISTER(TestListener)

class TestCounter : public rt::Instance {
  RT_OBJECT(TestCounter, rt::Instance)
 public:
  // The name matches but the kind does not, so a type change has a target it must not carry over.
  double myAim = 0;
  static void describe(rt::TypeBuilder<TestCounter>& t) { RT_FIELDS(t, myAim); }
};
RT_REGISTER(TestCounter)

class Targets : public testing_support::CoreFixture {};

TEST_F(Targets, AnInstanceWhileItLivesATypesFirstLiveInstanceOrNothing) {
  start();
  auto* first = rt::create<TestSpeaker>(0, 0);
  auto* loud = rt::create<TestLoudSpeaker>(0, 0);
  // All four are made once and asked again after the destroy below, so a changed answer comes from
  // the lookup in get() and not from a new target.
  const rt::Target itself(*first), ofType(TestSpeaker::typeInfo()), ofChild(TestLoudSpeaker::typeInfo()), none;
  EXPECT_EQ(itself.get(), first);
  EXPECT_EQ(ofType.get(), first);
  EXPECT_EQ(ofChild.get(), loud);
  EXPECT_EQ(none.get(), nullptr);
  EXPECT_EQ(rt::Target(TestListener::typeInfo()).get(), nullptr) << "a type of which none lives";

  first->destroy();
  EXPECT_EQ(itself.get(), nullptr) << "an instance gone is gone, another of its type is not it";
  EXPECT_EQ(ofType.get(), loud) << "the first that still lives, descendants included";
  step();  // the slot is freed and may be taken again
  // A new speaker may now sit in the freed slot, so a target that went by the slot alone would
  // wrongly find it.
  rt::create<TestSpeaker>(0, 0);
  EXPECT_EQ(itself.get(), nullptr);
}

TEST_F(Targets, AreSetByATypesNameAndShownAsText) {
  start();
  auto* s = rt::create<TestSpeaker>(0, 0);
  const rt::FieldInfo* aim = TestSpeaker::typeInfo().findField("myAim");
  ASSERT_NE(aim, nullptr);
  EXPECT_EQ(aim->kind, rt::FieldInfo::Kind::Target);
  EXPECT_EQ(aim->getText(*s), "") << "nothing";

  EXPECT_EQ(rt::World::setField(*s, "myAim", "TestLoudSpeaker"), "");
  // No TestLoudSpeaker lives here: the text sets the type itself as the target, not an instance of
  // it.
  EXPECT_EQ(s->myAim, rt::Target(TestLoudSpeaker::typeInfo()));
  EXPECT_EQ(aim->getText(*s), "TestLoudSpeaker") << "what the runner prints";

  // Goes through the field's description instead of text. A target on one instance is shown by its
  // id, one on a type by the type's name.
  aim->setTarget(*s, rt::Target(*s));
  EXPECT_EQ(aim->getText(*s), "instance " + std::to_string(s->id()));
  EXPECT_EQ(aim->getTarget(*s), rt::Target(*s));

  EXPECT_EQ(rt::World::setField(*s, "myAim", ""), "");
  EXPECT_EQ(s->myAim, rt::Target());
  EXPECT_EQ(rt::World::setField(*s, "myAim", "NoSuchType"), "field myAim names the unknown object type NoSuchType");
  EXPECT_EQ(s->myAim, rt::Target()) << "left as it was";
}

TEST_F(Targets, ATypeChangeKeepsATargetOfTheSameName) {
  start();
  auto* s = rt::create<TestSpeaker>(0, 0);
  s->myAim = rt::Target(*s);
  // The speaker's target named itself, so the carried-over one must lead to the object returned
  // here, which the test uses from now on in place of s.
  auto* listener = rt::changeType<TestListener>(*s);
  ASSERT_NE(listener, nullptr);
  EXPECT_EQ(listener->myAim.get(), listener) << "the handle is kept, so it still names itself";
  auto* counter = rt::changeType<TestCounter>(*listener);
  ASSERT_NE(counter, nullptr);
  // The counter keeps its own initial 0, as nothing is converted from the listener's target.
  EXPECT_EQ(counter->myAim, 0) << "a number of the same name is not a target";
}

}  // namespace
