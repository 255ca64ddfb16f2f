// Painting every sprite of the game from scratch, as start-up does: each sub-image of every registered sprite.
#include <benchmark/benchmark.h>

#include "runtime/assets/Sprite.h"

namespace {

void BM_PaintEverySprite(benchmark::State& state) {
  const std::vector<const rt::Sprite*> sprites = rt::Sprites::all();
  if (sprites.empty()) {
    state.SkipWithError("no sprites registered: the game's sprite files are not linked in");
    return;
  }
  std::int64_t images = 0;
  for (auto _ : state) {
    for (const rt::Sprite* s : sprites)
      for (int f = 0; f < s->frames; ++f) {
        rt::Image image(s->width, s->height);
        if (s->paint) s->paint(image, f);
        benchmark::DoNotOptimize(image.pixels.data());
        ++images;
      }
  }
  state.counters["sprites"] = static_cast<double>(sprites.size());
  state.counters["images/s"] = benchmark::Counter(static_cast<double>(images), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PaintEverySprite)->Unit(benchmark::kMillisecond);

}  // namespace
