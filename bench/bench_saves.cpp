// The frame times of play that writes the slot file in every frame: 3,000 frames at the desert's lit fire,
// Zudoz walking to and fro beside it with the regain key held (a banked heart into his hand every frame, the
// held bank button) and hit every tenth frame (the hearts an enemy's touch takes). The slot folder lies on the
// disk, not in memory, so every write pays its fsync: on the writer's thread, never in the frame. The 99.9th
// percentile frame stays within three times the median frame.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/Launch.h"
#include "player/Zudoz.h"
#include "player/checkpoint/HeartBankButton.h"
#include "player/checkpoint/Soulfire.h"
#include "runtime/audio/NullAudio.h"
#include "runtime/core/World.h"
#include "runtime/store/Store.h"
#include "runtime/video/RecordingVideo.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFrames = 3000;
constexpr int kHitEvery = 10, kTurnEvery = 6;
constexpr double kMostOverMedian = 3;

// In play in the desert, the letter read, rich in hearts in hand and bank.
const char* const kRichSlot =
    "[STATS]\nused=1\nplayThrough=1\ncurHearts=50000\nmyStoredHearts=50000\nmySoullevel=1\nmyHeartsToLevel=1e9\n"
    "[LOC]\nmyRoom=2\nmySoulx=860\nmySouly=880\nmySoulfireRoom=2\nmySoulfirex=860\nmySoulfirey=880\nLETTERREAD=1\n";

using Events = std::vector<rt::InputEvent>;
rt::InputEvent key(rt::Key k, bool down) {
  return {down ? rt::InputEvent::Kind::KeyDown : rt::InputEvent::Kind::KeyUp, k};
}

void BM_SavingFrameTimes(benchmark::State& state) {
  const fs::path saves = fs::temp_directory_path() / ("zudoz-bench-saves-" + std::to_string(getpid()));
  fs::remove_all(saves);
  fs::create_directories(saves);
  std::ofstream(saves / "savegame1.ini") << kRichSlot;
  std::vector<double> micros;
  double banked = 0, bankLeft = 0;
  {
    rt::Store store(saves);
    rt::NullAudio audio;
    rt::NullVideo video;
    auto world = app::startGame(rt::Services{&video, &audio, &store}, 1);
    world->step({key(rt::Key::Num1, true)});
    world->step({key(rt::Key::Num1, false)});
    for (int i = 0; i < 10; ++i) world->step({});
    const Soulfire* fire = rt::first<Soulfire>();
    Zudoz* z = rt::first<Zudoz>();
    if (world->roomName() != "r_Desert" || !fire || !z) {
      state.SkipWithError("the desert with its fire and Zudoz did not start");
      return;
    }
    z->x = fire->x;
    z->y = fire->y + 19;  // lights it
    world->step({});
    z->x = fire->x;
    z->y = fire->y + 60;
    for (int i = 0; i < 5; ++i) world->step({});
    banked = z->storedHearts;
    for (auto _ : state) {
      micros.clear();
      micros.reserve(kFrames);
      Events events{key(rt::Key::O, true)};
      for (int frame = 0; frame < kFrames; ++frame) {
        if (frame % kTurnEvery == 0) {
          const bool right = frame / kTurnEvery % 2 == 0;
          events.push_back(key(right ? rt::Key::A : rt::Key::D, false));
          events.push_back(key(right ? rt::Key::D : rt::Key::A, true));
        }
        if (Zudoz* hit = rt::first<Zudoz>(); hit && frame % kHitEvery == 0) {
          hit->curHearts -= 1;  // as an enemy's touch in the collision phase
          hit->hitTimer = hit->hitTimerMax;
        }
        const auto start = std::chrono::steady_clock::now();
        world->step(events);
        const auto end = std::chrono::steady_clock::now();
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        events.clear();
      }
    }
    if (const Zudoz* after = rt::first<Zudoz>()) bankLeft = after->storedHearts;
    if (rt::count<GetHeart>() == 0) state.SkipWithError("he left the fire's bank");
  }
  std::ifstream in(saves / "savegame1.ini");
  const std::string file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  fs::remove_all(saves);
  if (banked - bankLeft < kFrames / 2) state.SkipWithError("the held bank button moved too few hearts");
  if (file.find("myStoredHearts=" + std::to_string(static_cast<long>(bankLeft)) + "\n") == std::string::npos)
    state.SkipWithError("the file does not hold the bank as play left it");

  std::sort(micros.begin(), micros.end());
  const double median = micros[micros.size() / 2];
  const double p999 = micros[micros.size() * 999 / 1000];
  state.counters["median_us"] = median;
  state.counters["p99.9_us"] = p999;
  state.counters["p99.9_over_median"] = p999 / median;
  state.counters["worst_us"] = micros.back();
  if (p999 > kMostOverMedian * median) state.SkipWithError("the 99.9th percentile frame is over 3 times the median");
}
BENCHMARK(BM_SavingFrameTimes)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
