// The world's queries and the rooms' frames: placeFree and stepToward among many solids, as a handler makes
// them in the middle of a frame; chasers that step toward Zudoz every frame among the desert climb's walls; that
// room's whole frame with Zudoz walking, and with him standing in the open bag; the busiest room's frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "bench/InRoom.h"
#include "player/Zudoz.h"
#include "player/bag/BagPanels.h"
#include "runtime/core/Reals.h"
#include "runtime/core/World.h"
#include "runtime/video/SdlVideo.h"

namespace {

const rt::Sprite* benchBox(const char* name, int size) {
  if (const rt::Sprite* s = rt::Sprites::find(name)) return s;
  rt::Sprite s;
  s.name = name;
  s.width = s.height = size;
  s.xOrigin = s.yOrigin = size / 2.0;
  s.boxRight = s.boxBottom = size;
  return &rt::Sprites::add(std::move(s));
}

class BenchSolid : public rt::Instance {
  RT_OBJECT(BenchSolid, rt::Instance)
 public:
  BenchSolid() {
    sprite = benchBox("bench_world_block", 32);
    solid = true;
  }
};
RT_REGISTER(BenchSolid)

// Asks one kind of query many times in its frame handler and times only those calls.
class BenchProber : public rt::Instance {
  RT_OBJECT(BenchProber, rt::Instance)
 public:
  enum class Ask { PlaceFree, StepToward };
  Ask ask = Ask::PlaceFree;
  std::vector<double> spots;  // x, y pairs inside the field
  int calls = 0;
  double seconds = 0;
  double found = 0;

  BenchProber() { sprite = benchBox("bench_world_mover", 16); }
  void onFrame() override {
    const auto t0 = std::chrono::steady_clock::now();
    const double homeX = x, homeY = y;
    for (int i = 0; i < calls; ++i) {
      const double px = spots[2 * static_cast<size_t>(i) % spots.size()];
      const double py = spots[(2 * static_cast<size_t>(i) + 1) % spots.size()];
      if (ask == Ask::PlaceFree) {
        found += rt::placeFree(*this, px, py) ? 1 : 0;
      } else {
        x = px;
        y = py;
        found += rt::world().stepToward(*this, px + 40, py + 25, 3) ? 1 : 0;
      }
    }
    x = homeX;
    y = homeY;
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  }
};
RT_REGISTER(BenchProber)

// A field of solid blocks a quarter full (every other cell of a 64 px lattice, on average), so the field grows
// with the count and a query meets a few blocks wherever it lands.
void queryBench(benchmark::State& state, BenchProber::Ask ask) {
  const int n = static_cast<int>(state.range(0));
  rt::RoomTable rooms;
  rooms.add(rt::RoomDef{0, "r_BenchQueries", {}, {}});
  rt::World world(rooms, {}, 1);
  world.start(0);
  const int side = static_cast<int>(std::ceil(std::sqrt(2.0 * n)));
  for (int i = 0; i < n; ++i) {
    const int cell = static_cast<int>(world.random().whole(0, side * side - 1));
    rt::create<BenchSolid>(64.0 * (cell % side), 64.0 * (cell / side));
  }
  auto* prober = rt::create<BenchProber>(-100, -100);
  prober->ask = ask;
  prober->calls = 256;
  for (int i = 0; i < 512; ++i) prober->spots.push_back(world.random().real(64.0 * side));
  const std::vector<rt::InputEvent> none;
  for (auto _ : state) {
    prober->seconds = 0;
    world.step(none);
    state.SetIterationTime(prober->seconds);
  }
  benchmark::DoNotOptimize(prober->found);
  // The time of one call: the iteration's time is that of all the frame's calls.
  state.counters["per_call"] =
      benchmark::Counter(prober->calls, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_PlaceFree(benchmark::State& state) { queryBench(state, BenchProber::Ask::PlaceFree); }
BENCHMARK(BM_PlaceFree)->Arg(100)->Arg(1000)->Arg(4000)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_StepToward(benchmark::State& state) { queryBench(state, BenchProber::Ask::StepToward); }
BENCHMARK(BM_StepToward)->Arg(100)->Arg(1000)->Arg(4000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Steps toward Zudoz every frame, turning around the walls; once near him it starts again from where it was
// made, so the chasers keep crossing the room instead of gathering round him. Chasers are solid: they keep
// out of each other's way as enemies do.
class BenchChaser : public rt::Instance {
  RT_OBJECT(BenchChaser, rt::Instance)
 public:
  BenchChaser() {
    sprite = benchBox("bench_world_mover", 16);
    solid = true;
  }
  void onFrame() override {
    const Zudoz* z = rt::first<Zudoz>();
    if (!z) return;
    if (rt::pointDistance(x, y, z->x, z->y) < 48) {
      x = xStart;
      y = yStart;
    }
    rt::world().stepToward(*this, z->x, z->y, 2);
  }
};
RT_REGISTER(BenchChaser)

// The chasers, made where the climb leaves them room.
void addChasers(int n) {
  for (int made = 0, tries = 0; made < n && tries < 100 * n; ++tries) {
    const double cx = rt::world().random().real(1280), cy = rt::world().random().real(1152);
    auto* c = rt::create<BenchChaser>(cx, cy);  // its start: where it begins again
    if (rt::placeFree(*c, cx, cy))
      ++made;
    else
      c->destroy();
  }
}

void BM_DesertClimbChasers(benchmark::State& state) {
  bench::InRoom game("r_Desert_Climb");
  if (!game.ready()) {
    state.SkipWithError("the desert climb did not start");
    return;
  }
  addChasers(static_cast<int>(state.range(0)));
  for (auto _ : state) game.walkingFrame();
  game.checkStillThere(state);
  if (rt::count<BenchChaser>() != state.range(0)) state.SkipWithError("the chasers did not stay in the room");
}
BENCHMARK(BM_DesertClimbChasers)->Arg(0)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// A room's whole frame with Zudoz walking: logic only (null video), drawn into the offscreen target, and drawn
// into one that copies every sprite whole and blended, as the target did before it judged its sub-images.
enum Screen { kLogic, kDrawn, kDrawnWhole };
void roomFrame(benchmark::State& state, const std::string& room) {
  const auto screen = static_cast<Screen>(state.range(0));
  std::unique_ptr<rt::SdlVideo> target;
  if (screen != kLogic)
    target = rt::SdlVideo::offscreen(screen == kDrawn ? rt::SdlVideo::Copies::Shortened : rt::SdlVideo::Copies::Whole);
  bench::InRoom game(room, target.get());
  if (!game.ready() || (screen != kLogic && !target)) {
    state.SkipWithError((room + " did not start").c_str());
    return;
  }
  for (auto _ : state) game.walkingFrame();
  game.checkStillThere(state);
  const char* const labels[] = {"logic", "drawn", "drawn whole"};
  state.SetLabel(room + " " + labels[screen]);
}

void BM_DesertClimbFrame(benchmark::State& state) { roomFrame(state, "r_Desert_Climb"); }
BENCHMARK(BM_DesertClimbFrame)->Arg(kLogic)->Arg(kDrawn)->Arg(kDrawnWhole)->Unit(benchmark::kMicrosecond);

// The busiest room of the game (the one whose file places the most instances), Zudoz walking by its fire.
void BM_BusiestRoomFrame(benchmark::State& state) { roomFrame(state, bench::busiestRoom()); }
BENCHMARK(BM_BusiestRoomFrame)->Arg(kLogic)->Arg(kDrawn)->Unit(benchmark::kMicrosecond);

// A slot owning every item and weapon, the bell, the medicine, the garden key and the eight map pieces of the
// bag's hem.
const char* const kFullBagSlot =
    "[STATS]\nused=1\nplayThrough=1\ncurHearts=5\nzippo=1\nsword=1\nbell=1\nbomerang=1\nfuel=1\ncbomb=1\n"
    "pistol=1\nhammer=1\nbow=1\nstaff=1\nspear=1\nmedicine=2\n"
    "[LOC]\nmyRoom=3\nmySoulx=860\nmySouly=820\nmySoulfirex=860\nmySoulfirey=820\nGardenkey=1\n"
    "DS=1\nPSH=1\nCC=1\nOR=1\nRO=1\nUSP=1\nOVG=1\nMW=1\n";

// The room's frame with Zudoz standing and the bag open, one tab expanded (J the character sheet with its
// values and the eight map buttons, K the items with the bell, L the weapons), drawn into the offscreen target.
void BM_DesertClimbBagOpen(benchmark::State& state) {
  std::unique_ptr<rt::SdlVideo> target = rt::SdlVideo::offscreen();
  bench::InRoom game("r_Desert_Climb", target.get(), kFullBagSlot);
  if (!game.ready()) {
    state.SkipWithError("the desert climb did not start");
    return;
  }
  const auto tab = static_cast<rt::Key>(state.range(0));
  for (const rt::Key key : {rt::Key::I, tab}) {
    game.step({{rt::InputEvent::Kind::KeyDown, key}});
    game.step({{rt::InputEvent::Kind::KeyUp, key}});
  }
  for (auto _ : state) game.step({});
  game.checkStillThere(state);
  if (rt::count<Stats>() != 1) state.SkipWithError("the bag closed");
  state.SetLabel(std::string(rt::keyName(tab)));
}
BENCHMARK(BM_DesertClimbBagOpen)
    ->Arg(static_cast<int>(rt::Key::J))
    ->Arg(static_cast<int>(rt::Key::K))
    ->Arg(static_cast<int>(rt::Key::L))
    ->Unit(benchmark::kMicrosecond);

}  // namespace
