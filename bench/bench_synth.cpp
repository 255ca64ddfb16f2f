// Synthesising the game's sounds from their recipes: on one core, and spread over the cores as the game's
// start-up makes them. Every sound, effects and music alike, is made from scratch in each run.
#include <benchmark/benchmark.h>

#include "runtime/assets/Music.h"
#include "runtime/assets/Parallel.h"
#include "runtime/assets/Synth.h"
#include "runtime/assets/Voice.h"

namespace {

void countAudio(benchmark::State& state, const std::vector<std::vector<std::int16_t>>& sounds) {
  double seconds = 0;
  for (const std::vector<std::int16_t>& s : sounds) seconds += static_cast<double>(s.size()) / rt::kSampleRate;
  state.counters["sounds"] = static_cast<double>(sounds.size());
  state.counters["audio_s"] = seconds;
}

void BM_SynthesiseEverySoundOnOneCore(benchmark::State& state) {
  const std::vector<rt::SoundRecipe>& recipes = rt::soundRecipes();
  if (recipes.empty()) {
    state.SkipWithError("no sound recipes registered: the game's sound files are not linked in");
    return;
  }
  std::vector<std::vector<std::int16_t>> sounds;
  for (auto _ : state) {
    sounds.clear();
    for (const rt::SoundRecipe& recipe : recipes) sounds.push_back(rt::synthesise(recipe));
    benchmark::DoNotOptimize(sounds.data());
  }
  countAudio(state, sounds);
}
BENCHMARK(BM_SynthesiseEverySoundOnOneCore)->Unit(benchmark::kMillisecond);

void BM_SynthesiseEverySoundOnAllCores(benchmark::State& state) {
  const std::vector<rt::SoundRecipe>& recipes = rt::soundRecipes();
  std::vector<std::vector<std::int16_t>> sounds(recipes.size());
  for (auto _ : state) {
    rt::onAllCores(recipes.size(), [&](std::size_t i) { sounds[i] = rt::synthesise(recipes[i]); });
    benchmark::DoNotOptimize(sounds.data());
  }
  countAudio(state, sounds);
}
BENCHMARK(BM_SynthesiseEverySoundOnAllCores)->Unit(benchmark::kMillisecond)->UseRealTime();

// The building blocks, with how many seconds of sound they make a second: a pad chord made at a quarter of
// the rate, a plucked string and a voice, both at the full rate.
void BM_PadChord(benchmark::State& state) {
  const rt::music::Song song{
      .name = "bench",
      .bpm = 60,
      .stepsPerBeat = 1,
      .instruments = {{.name = "pad",
                       .tone = {.envelope = {.attack = 0.5, .decay = 0.3, .sustain = 0.8, .release = 1},
                                .layers = {{.wave = rt::synth::Wave::Saw},
                                           {.wave = rt::synth::Wave::Saw, .ratio = 1.005}},
                                .lowPass = {.fromHz = 1100}}}},
      .tracks = {{"pad", "A2+C3+E3 - - - - - - -"}}};
  for (auto _ : state) benchmark::DoNotOptimize(rt::music::render(song).data());
  state.counters["s_of_sound/s"] =
      benchmark::Counter(static_cast<double>(state.iterations() * 8), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PadChord)->Unit(benchmark::kMillisecond);

void BM_Pluck(benchmark::State& state) {
  const rt::synth::Effect pluck{.duration = 1, .fromHz = 220, .layers = {{.wave = rt::synth::Wave::Pluck, .decay = 2}}};
  for (auto _ : state) benchmark::DoNotOptimize(rt::synth::render(pluck).data());
  state.counters["s_of_sound/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Pluck)->Unit(benchmark::kMicrosecond);

void BM_VoiceLine(benchmark::State& state) {
  const rt::voice::Line line{.text = "Where is the medicine? The fortress keeps it, far beyond the desert."};
  double seconds = 0;
  for (auto _ : state) {
    const std::vector<float> s = rt::voice::render(line);
    seconds += static_cast<double>(s.size()) / rt::kSampleRate;
    benchmark::DoNotOptimize(s.data());
  }
  state.counters["s_of_sound/s"] = benchmark::Counter(seconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_VoiceLine)->Unit(benchmark::kMillisecond);

}  // namespace
