// The frame runs its phases in one fixed order; these tests read that order back from a shared trace.
#include <gtest/gtest.h>

#include "runtime/core/World.h"
#include "tests/support/CoreFixture.h"

using testing_support::CoreFixture;
using testing_support::trace;

namespace {

class TestTracer : public rt::Instance {
  RT_OBJECT(TestTracer, rt::Instance)
 public:
  std::string tag = "?";
  std::string act;  // "spawn", "kill", "goto", "restart": done once, in the phase the act belongs to

  static void describe(rt::TypeBuilder<TestTracer>& t) { RT_FIELDS(t, tag, act).collision(&TestTracer::hit); }
  TestTracer() { sprite = testing_support::squareSprite("test_core_square10", 10); }

  void log(const std::string& what) { trace().push_back(what + " " + tag); }
  void onCreate() override { log("create"); }
  void onDestroy() override { log("destroy"); }
  void onBeginFrame() override {
    log("begin");
    if (act == "kill") {
      act.clear();
      rt::each<TestTracer>([](TestTracer& t) {
        if (t.tag == "b") t.destroy();
      });
    }
  }
  void onKeyHeld(rt::Key k) override { log("held " + std::string(rt::keyName(k))); }
  void onKeyPressed(rt::Key k) override { log("pressed " + std::string(rt::keyName(k))); }
  void onKeyReleased(rt::Key k) override { log("released " + std::string(rt::keyName(k))); }
  void onTapPressed() override { log("tapPressed"); }
  void onTapHeld() override { log("tapHeld"); }
  void onTapReleased() override { log("tapReleased"); }
  void onPointerLeft() override { log("pointerLeft"); }
  void onGlobalTapHeld() override { log("globalHeld"); }
  void onGlobalTapReleased() override { log("globalReleased"); }
  void onQuitRequest() override { log("quit"); }
  void onFrame() override {
    log("frame");
    if (act == "spawn") {
      act.clear();
      rt::create<TestTracer>(x, y)->tag = "c";
    } else if (act == "goto") {
      act.clear();
      rt::world().gotoRoom(1);
    } else if (act == "restart") {
      act.clear();
      rt::world().restartRoom();
    }
  }
  void hit(TestTracer& other) { log("hit " + other.tag + " by"); }
  void onEndFrame() override { log("end"); }
  void onDraw() override { log("draw"); }
  void onDrawOverlay() override { log("overlay"); }
  void onDrawOverlayEnd() override { log("overlayEnd"); }
};
RT_REGISTER(TestTracer)

TestTracer* make(const std::string& tag, double x, double y, double depth = 0, const std::string& act = "") {
  TestTracer* t = rt::create<TestTracer>(x, y);
  t->tag = tag;
  t->depth = depth;
  t->act = act;
  return t;
}

rt::InputEvent key(rt::Key k, bool down) {
  return rt::InputEvent{down ? rt::InputEvent::Kind::KeyDown : rt::InputEvent::Kind::KeyUp, k, 0, 0};
}
rt::InputEvent tap(double x, double y, bool down) {
  return rt::InputEvent{down ? rt::InputEvent::Kind::PointerDown : rt::InputEvent::Kind::PointerUp, rt::Key::Any, x, y};
}

using Trace = std::vector<std::string>;

class FrameOrder : public CoreFixture {};

TEST_F(FrameOrder, PhasesRunInOrderAndInstancesInCreationOrderWithinEach) {
  start();
  make("a", 100, 100, 0);
  make("b", 300, 100, 5);  // deeper: drawn first
  trace().clear();
  step({key(rt::Key::W, true), tap(100, 100, true)});
  const Trace expected = {
      "begin a",       "begin b",       "held Any a",  "held Any b",  "held W a",     "held W b",
      "pressed Any a", "pressed Any b", "pressed W a", "pressed W b", "tapPressed a", "tapHeld a",
      "globalHeld a",  "globalHeld b",  "frame a",     "frame b",     "end a",        "end b",
      "draw b",        "draw a",        "overlay b",   "overlay a",   "overlayEnd b", "overlayEnd a",
  };
  EXPECT_EQ(trace(), expected);
}

TEST_F(FrameOrder, KeysGoByCodeAndHeldRunsInTheFrameAKeyGoesDown) {
  start();
  make("a", 100, 100);
  // W goes down and up within the frame; Left stays down.
  step({key(rt::Key::W, true), key(rt::Key::Left, true), key(rt::Key::W, false)});
  Trace keys;
  for (const auto& line : trace())
    if (line.rfind("held", 0) == 0 || line.rfind("pressed", 0) == 0 || line.rfind("released", 0) == 0)
      keys.push_back(line);
  const Trace expected = {"held Any a",     "held Left a", "held W a",       "pressed Any a",
                          "pressed Left a", "pressed W a", "released Any a", "released W a"};
  EXPECT_EQ(keys, expected);

  trace().clear();
  step({key(rt::Key::Left, false)});
  keys.clear();
  for (const auto& line : trace())
    if (line.find("Left") != std::string::npos) keys.push_back(line);
  EXPECT_EQ(keys, (Trace{"released Left a"}));
}

TEST_F(FrameOrder, TapsFollowThePointerOverMasks) {
  start();
  make("a", 100, 100);
  step({tap(100, 100, true)});
  trace().clear();
  step({rt::InputEvent{rt::InputEvent::Kind::PointerMove, rt::Key::Any, 200, 100}});  // held, off the mask
  EXPECT_NE(std::find(trace().begin(), trace().end(), "pointerLeft a"), trace().end());
  EXPECT_EQ(std::find(trace().begin(), trace().end(), "tapHeld a"), trace().end());
  trace().clear();
  step({tap(100, 100, false)});  // released back over it
  EXPECT_NE(std::find(trace().begin(), trace().end(), "tapReleased a"), trace().end());
  EXPECT_NE(std::find(trace().begin(), trace().end(), "globalReleased a"), trace().end());
}

// A pointer dragged off an instance and let go in the same frame has left it, though it was never released
// over it: a knob held by that finger must learn that it is free.
TEST_F(FrameOrder, APointerLetGoAwayFromAnInstanceLeavesIt) {
  start();
  make("a", 100, 100);
  step({tap(100, 100, true)});
  trace().clear();
  step({rt::InputEvent{rt::InputEvent::Kind::PointerMove, rt::Key::Any, 200, 100}, tap(200, 100, false)});
  EXPECT_NE(std::find(trace().begin(), trace().end(), "pointerLeft a"), trace().end());
  EXPECT_EQ(std::find(trace().begin(), trace().end(), "tapReleased a"), trace().end());
  trace().clear();
  step({tap(100, 100, true)});
  step({tap(100, 100, false)});  // let go over it: released, not left
  EXPECT_NE(std::find(trace().begin(), trace().end(), "tapReleased a"), trace().end());
  EXPECT_EQ(std::find(trace().begin(), trace().end(), "pointerLeft a"), trace().end());
}

TEST_F(FrameOrder, KeyAreasActAsKeysAfterTheTaps) {
  rt::World& w = start();
  TestTracer* a = make("a", 100, 100);
  w.input().addKeyArea(rt::KeyArea{700, 400, 800, 480, rt::Key::Space, a->id()});
  step({tap(750, 450, true)});
  Trace tail;
  for (const auto& line : trace())
    if (line.find("Space") != std::string::npos || line.rfind("global", 0) == 0) tail.push_back(line);
  EXPECT_EQ(tail, (Trace{"globalHeld a", "held Space a", "pressed Space a"}));
  trace().clear();
  step({tap(750, 450, false)});
  EXPECT_NE(std::find(trace().begin(), trace().end(), "released Space a"), trace().end());

  // The area ends with its owner.
  a->destroy();
  step();
  EXPECT_TRUE(w.input().keyAreas().empty());
}

// A tap that goes down over the cover is the cover's to its end, also after the cover is gone; one that goes
// down beside it reaches everyone as ever, and so does the next tap once the cover is gone.
TEST_F(FrameOrder, ATapThatGoesDownOnTheCoverReachesItAlone) {
  rt::World& w = start();
  make("under", 100, 100);
  TestTracer* cover = make("cover", 104, 100);
  w.input().addKeyArea(rt::KeyArea{90, 90, 120, 120, rt::Key::Space, 0});
  w.coverTaps(*cover);
  // The input handlers that ran for one of them, in order.
  const auto heard = [](const std::string& who) {
    Trace t;
    for (const auto& line : trace())
      for (const char* input : {"tap", "held", "pressed", "released", "global", "pointerLeft"})
        if (line.starts_with(input) && line.ends_with(" " + who)) t.push_back(line);
    return t;
  };
  trace().clear();
  step({tap(102, 100, true)});
  EXPECT_EQ(heard("under"), Trace{});
  EXPECT_EQ(heard("cover"), (Trace{"tapPressed cover", "tapHeld cover"}));
  trace().clear();
  step({tap(102, 100, false)});
  EXPECT_EQ(heard("under"), Trace{});
  EXPECT_EQ(heard("cover"), Trace{"tapReleased cover"});

  // Beside the cover: everyone as ever.
  trace().clear();
  step({tap(96, 100, true), tap(96, 100, false)});
  EXPECT_EQ(heard("under"), (Trace{"tapPressed under", "tapReleased under", "globalReleased under", "held Space under",
                                   "pressed Space under"}));

  // Gone in the middle of its tap, the cover takes the rest of it with it.
  step({tap(102, 100, true)});
  cover->destroy();
  trace().clear();
  step({tap(102, 100, false)});
  EXPECT_EQ(heard("under"), Trace{});
  trace().clear();
  step({tap(102, 100, true), tap(102, 100, false)});
  EXPECT_NE(std::find(trace().begin(), trace().end(), "tapReleased under"), trace().end());
}

TEST_F(FrameOrder, AnInstanceMadeMidFrameJoinsTheLaterPhases) {
  start();
  make("a", 100, 100, 0, "spawn");
  trace().clear();
  step();
  const Trace expected = {"begin a", "frame a", "create ?",  "hit c by a", "hit a by c",   "end a",       "end c",
                          "draw a",  "draw c",  "overlay a", "overlay c",  "overlayEnd a", "overlayEnd c"};
  EXPECT_EQ(trace(), expected);
}

TEST_F(FrameOrder, ADestroyedInstanceRunsItsDestroyHandlerAtOnceAndNothingMore) {
  rt::World& w = start();
  make("a", 100, 100, 0, "kill");
  TestTracer* b = make("b", 300, 100);
  const rt::Handle hb = b->handle();
  trace().clear();
  step();
  const Trace expected = {"begin a", "destroy b", "frame a", "end a", "draw a", "overlay a", "overlayEnd a"};
  EXPECT_EQ(trace(), expected);
  EXPECT_EQ(w.get(hb), nullptr);
  EXPECT_EQ(rt::count<TestTracer>(), 1);
}

TEST_F(FrameOrder, ARoomChangeWaitsForTheEndOfTheFrame) {
  rt::RoomTable rooms;
  rooms.add(rt::RoomDef{0, "r_First", {}, {}});
  rooms.add(
      rt::RoomDef{1, "r_Second", {{}, {rt::PlacedInstance{"TestTracer", 50, 50, {{"tag", "placed"}}, "test"}}}, [] {
                    trace().push_back("script");
                  }});
  rt::World& w = start(std::move(rooms));
  make("a", 100, 100, 0, "goto");
  make("b", 300, 100);
  TestTracer* p = make("p", 500, 100);
  p->persistent = true;
  trace().clear();
  step();
  // The rest of the frame runs in the old room; leaving ends a and b without their destroy handlers.
  const Trace expected = {"begin a",      "begin b",      "begin p",      "frame a",   "frame b",
                          "frame p",      "end a",        "end b",        "end p",     "draw a",
                          "draw b",       "draw p",       "overlay a",    "overlay b", "overlay p",
                          "overlayEnd a", "overlayEnd b", "overlayEnd p", "create ?",  "script"};
  EXPECT_EQ(trace(), expected);
  EXPECT_EQ(w.roomName(), "r_Second");
  ASSERT_EQ(rt::count<TestTracer>(), 2);
  std::vector<std::string> tags;
  rt::each<TestTracer>([&](TestTracer& t) { tags.push_back(t.tag); });
  EXPECT_EQ(tags, (std::vector<std::string>{"p", "placed"}));  // the persistent one keeps its older place
}

TEST_F(FrameOrder, RestartEntersTheSameRoomAgain) {
  rt::RoomTable rooms;
  rooms.add(
      rt::RoomDef{0,
                  "r_Only",
                  {{}, {rt::PlacedInstance{"TestTracer", 50, 50, {{"tag", "placed"}, {"act", "restart"}}, "test"}}},
                  {}});
  rt::World& w = start(std::move(rooms));
  TestTracer* first = rt::first<TestTracer>();
  const rt::Handle before = first->handle();
  step();
  EXPECT_EQ(w.get(before), nullptr);
  ASSERT_EQ(rt::count<TestTracer>(), 1);
  EXPECT_EQ(rt::first<TestTracer>()->act, "restart");  // made anew from the layout
}

// Closing the window: after every other input handler of the frame, each instance hears it; the frame then
// runs to its end, and the game ends with it.
TEST_F(FrameOrder, AQuitRequestFollowsTheFramesInputAndEndsTheGameWithTheFrame) {
  rt::World& w = start();
  make("a", 100, 100);
  make("b", 300, 100);
  step({key(rt::Key::W, true)});
  EXPECT_FALSE(w.ended());
  trace().clear();
  step({rt::InputEvent{rt::InputEvent::Kind::Quit}, key(rt::Key::W, false)});
  const Trace expected = {"begin a", "begin b", "released Any a", "released Any b", "released W a", "released W b",
                          "quit a",  "quit b",  "frame a",        "frame b",        "end a",        "end b",
                          "draw a",  "draw b",  "overlay a",      "overlay b",      "overlayEnd a", "overlayEnd b"};
  EXPECT_EQ(trace(), expected);
  EXPECT_TRUE(w.ended());
  trace().clear();
  step();
  EXPECT_EQ(std::count(trace().begin(), trace().end(), "quit a"), 0) << "a request lasts its frame";
}

TEST_F(FrameOrder, EndingTheGameStopsAfterTheFrame) {
  rt::World& w = start();
  EXPECT_FALSE(w.ended());
  w.endGame();
  EXPECT_TRUE(w.ended());
}

}  // namespace

namespace {

TEST_F(FrameOrder, AReservedRoomChangeWinsOverEveryOther) {
  rt::RoomTable rooms;
  rooms.add(rt::RoomDef{0, "r_Home", {}, {}});
  rooms.add(rt::RoomDef{1, "r_Away", {}, {}});
  rooms.add(rt::RoomDef{2, "r_Elsewhere", {}, {}});
  rt::World& w = start(std::move(rooms));
  w.gotoRoom(2);  // asked before the reservation: dropped
  w.reserveRoomChange("r_Away");
  w.gotoRoom(0);    // asked after: ignored
  w.restartRoom();  // ignored too
  step();
  EXPECT_EQ(w.roomName(), "r_Home");  // nothing pending: the reserving code asks for its room when it is ready
  w.gotoRoom(2);
  w.gotoRoom("r_Away");
  w.gotoRoom(0);
  step();
  EXPECT_EQ(w.roomName(), "r_Away");
  w.gotoRoom(2);  // the reservation ended with the room's entry
  step();
  EXPECT_EQ(w.roomName(), "r_Elsewhere");
}

}  // namespace
