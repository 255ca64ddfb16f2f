// The cost of one frame with many moving, colliding instances.
#include <benchmark/benchmark.h>

#include <cmath>

#include "runtime/core/World.h"

namespace {

const rt::Sprite* benchSprite() {
  if (const rt::Sprite* s = rt::Sprites::find("bench_frame_square")) return s;
  rt::Sprite s;
  s.name = "bench_frame_square";
  s.width = s.height = 16;
  s.xOrigin = s.yOrigin = 8;
  s.boxRight = s.boxBottom = 16;
  return &rt::Sprites::add(std::move(s));
}

// Wanders, bounces at the room's edges and counts whom it touches.
class BenchMover : public rt::Instance {
  RT_OBJECT(BenchMover, rt::Instance)
 public:
  double touches = 0;
  static void describe(rt::TypeBuilder<BenchMover>& t) { t.collision(&BenchMover::touch); }
  BenchMover() { sprite = benchSprite(); }
  void onFrame() override {
    if (x < 0 || x > extent) direction = 180 - direction;
    if (y < 0 || y > extent) direction = -direction;
  }
  void touch(BenchMover&) { touches += 1; }
  double extent = 0;
};
RT_REGISTER(BenchMover)

void BM_Frame(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  rt::RoomTable rooms;
  rooms.add(rt::RoomDef{0, "r_Bench", {}, {}});
  rt::World world(rooms, {}, 1);
  world.start(0);
  // Keep the density constant (about one instance per 64 x 64 px) so the work per instance stays the same.
  const double extent = 64 * std::sqrt(static_cast<double>(n));
  for (int i = 0; i < n; ++i) {
    auto* m = rt::create<BenchMover>(world.random().real(extent), world.random().real(extent));
    m->speed = 2;
    m->direction = world.random().real(360);
    m->extent = extent;
  }
  const std::vector<rt::InputEvent> none;
  for (auto _ : state) world.step(none);
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_Frame)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
