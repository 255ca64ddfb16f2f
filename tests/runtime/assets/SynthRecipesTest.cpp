// The recipe table, sounds made on first use, and the game's own sounds as they come out of it.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <string>
#include <vector>

#include "runtime/assets/Parallel.h"
#include "runtime/assets/Sound.h"
#include "runtime/assets/Synth.h"
#include "tests/runtime/assets/SynthAnalysis.h"

namespace rt {
namespace {

// Widening to int before std::abs gives even -32768 a magnitude; a sound without samples counts as
// 0.
int loudest(const Sound& sound) {
  int peak = 0;
  for (std::int16_t s : sound.samples()) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

// The values keep their 16-bit scale, which is enough here because the steps taken from them are
// compared with one another.
std::vector<float> asFloats(const Sound& sound) { return {sound.samples().begin(), sound.samples().end()}; }

// The first recipe of exactly this name wins. Null means there is none, so the caller asserts on
// it before reading peakDb.
const SoundRecipe* recipeOf(const std::string& name) {
  for (const SoundRecipe& r : soundRecipes())
    if (r.name == name) return &r;
  return nullptr;
}

struct GameSound {
  const char* name;
  // Below zero, the number is still compared with the sound's own, but the lookup by number is
  // skipped: several entries share -1.
  int number;
  bool music;
  double shortest, longest;  // seconds
};

constexpr GameSound kGameSounds[] = {
    {"snd_DesertMusic", 14, true, 20, 30},
    {"snd_DeepestSpot", 8, true, 8, 30},
    {"snd_DesertIntro", 7, true, 8, 30},
    {"snd_PSH_Ambient", 9, true, 8, 30},
    {"snd_IntroMusic", -1, true, 8, 30},
    {"snd_introFanfare", -1, false, 1.5, 3},
    {"s_AreaName", -1, false, 0.3, 3},
    {"snd_findHeart", -1, false, 0.1, 1},
    {"snd_ZudozHurtSmall", -1, false, 0.1, 0.5},
    {"snd_UrnDestroy", -1, false, 0.1, 1},
    {"snd_Voice", 40, false, 3, 8},
};

TEST(SynthRecipes, TheGamesSoundsAreMadeWithTheirNamesNumbersAndLevels) {
  for (const GameSound& g : kGameSounds) {
    SCOPED_TRACE(g.name);
    const Sound* sound = Sounds::find(g.name);
    ASSERT_NE(sound, nullptr);
    const SoundRecipe* recipe = recipeOf(g.name);
    ASSERT_NE(recipe, nullptr);
    EXPECT_EQ(sound->number, g.number);
    if (g.number >= 0) {
      EXPECT_EQ(Sounds::byNumber(g.number), sound);
    }
    EXPECT_EQ(sound->music, g.music);
    const double seconds = static_cast<double>(sound->samples().size()) / kSampleRate;
    EXPECT_GE(seconds, g.shortest);
    EXPECT_LE(seconds, g.longest);
    // The peak is matched exactly, rounding included: a recipe at -6 dB gives 32767 * 0.5012 =
    // 16422.
    EXPECT_EQ(loudest(*sound), static_cast<int>(std::lround(32767 * std::pow(10.0, recipe->peakDb / 20))));
    if (g.music) {
      const std::vector<float> loop = asFloats(*sound);
      // Ten milliseconds, 441 samples, are left out at both ends, so that a jump near the loop
      // point cannot raise the limit it is measured against. The subtraction is unsigned and needs
      // a loop longer than twice that.
      const std::size_t away = kSampleRate / 100;
      EXPECT_LE(synth_analysis::seamStep(loop),
                synth_analysis::largestStep(std::span(loop).subspan(away, loop.size() - 2 * away)))
          << "the loop point clicks";
    } else {
      // One step of the 16-bit scale still passes as silence.
      EXPECT_LE(std::abs(sound->samples().back()), 1) << "an effect ends in silence";
    }
  }
}

// Atomic because the maker may run on whichever thread asks first, and at namespace scope so that
// the maker needs no capture.
std::atomic<int> lateMade{0};

TEST(SynthRecipes, ARegisteredSoundIsMadeOnceWhenItsSamplesAreFirstAskedFor) {
  // Taken before registering, since the table already holds the game's own recipes.
  const std::size_t recipes = soundRecipes().size();
  const RegisterSound late{{.name = "test_late", .number = 9999, .peakDb = -6, .make = [] {
                              ++lateMade;
                              return std::vector<float>{0.0f, 0.5f, -1.0f, 0.25f};
                            }}};
  EXPECT_EQ(soundRecipes().size(), recipes + 1);
  const Sound* sound = Sounds::byNumber(9999);
  ASSERT_NE(sound, nullptr);
  EXPECT_EQ(Sounds::find("test_late"), sound);
  EXPECT_EQ(sound->name, "test_late");
  EXPECT_EQ(lateMade, 0) << "registering and finding make nothing yet";

  // Asked for on every core at once, it is made once and all see the same samples.
  std::vector<const std::vector<std::int16_t>*> seen(16);
  // The threads write separate elements of a vector that already has its full size, so storing the
  // pointers needs no lock.
  onAllCores(seen.size(), [&](std::size_t i) { seen[i] = &sound->samples(); });
  EXPECT_EQ(lateMade, 1);
  for (const auto* s : seen) EXPECT_EQ(s, &sound->samples());
  // The loudest value, -1.0, lands on the -6 dB peak of 16422 and the others keep their ratio to
  // it: 0.5 gives 8211, and 0.25 gives 4105.6, rounded to 4106.
  EXPECT_EQ(sound->samples(), (std::vector<std::int16_t>{0, 8211, -16422, 4106}));
  EXPECT_EQ(lateMade, 1);
}

TEST(SynthRecipes, InParallelEverySoundIsAsMadeAlone) {
  std::vector<SoundRecipe> recipes;
  for (int i = 0; i < 24; ++i)
    recipes.push_back({.name = "parallel" + std::to_string(i), .number = i, .music = i % 3 == 0, .make = [i] {
                         // Lengths run from 0.05 s to 0.28 s, one for each i, so a sound swapped
                         // with another would show by its size alone.
                         return synth::render({.duration = 0.05 + 0.01 * i,
                                               .fromHz = 200.0 + 50 * i,
                                               .layers = {{.wave = synth::Wave::Saw}, {.wave = synth::Wave::Noise}},
                                               .lowPass = {.fromHz = 500.0 + 300 * i},
                                               .seed = static_cast<std::uint32_t>(i)});
                       }});
  std::vector<Sound> together(recipes.size());
  // The makers refer to the vector of recipes and copy i, so recipes must stay alive and unresized
  // until the last sound is made.
  for (std::size_t i = 0; i < recipes.size(); ++i) together[i].make = [&recipes, i] { return synthesise(recipes[i]); };
  // Each sound asked for twice over, so that threads meet on the same sound.
  onAllCores(2 * together.size(), [&](std::size_t i) { together[i % together.size()].samples(); });
  // The reference is made here on one thread, recipe by recipe, after the parallel run.
  for (std::size_t i = 0; i < recipes.size(); ++i) EXPECT_EQ(together[i].samples(), synthesise(recipes[i])) << i;
}

}  // namespace
}  // namespace rt
