// Start-up: painting every sprite and synthesising every sound, as the game does before its first frame.
#include <benchmark/benchmark.h>

#include "app/Launch.h"
#include "runtime/assets/Sprite.h"

namespace {

void BM_StartUpContent(benchmark::State& state) {
  for (auto _ : state) {
    // Only the first run in a process does the work; measure that one in a fresh process with
    // --benchmark_repetitions=1 --benchmark_min_time=0 for the real figure.
    app::prepareContent();
  }
  state.counters["sprites"] = static_cast<double>(rt::Sprites::all().size());
}
BENCHMARK(BM_StartUpContent)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
