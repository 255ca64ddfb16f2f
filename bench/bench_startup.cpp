// Start-up, as a player and the tests meet it.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/Launch.h"
#include "runtime/assets/Sound.h"
#include "runtime/assets/Sprite.h"

extern char** environ;

namespace {

// From nothing to the first frame of the main menu: the headless runner started as a new process (loading,
// registering every type, sprite and sound, checking the room files, entering room 0) running its first frame
// and exiting.
void BM_StartUpToFirstMenuFrame(benchmark::State& state) {
  const std::filesystem::path saves =
      std::filesystem::temp_directory_path() / ("zudoz-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(saves);
  std::vector<std::string> args = {ZUDOZ_SIM_PATH, "--frames", "1", "--saves", saves.string()};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  for (auto _ : state) {
    pid_t pid = 0;
    int status = 0;
    if (posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ) != 0 || waitpid(pid, &status, 0) != pid ||
        !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("zudoz-sim did not run");
      break;
    }
  }
  posix_spawn_file_actions_destroy(&quiet);
  std::filesystem::remove_all(saves);
}
BENCHMARK(BM_StartUpToFirstMenuFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// What the game makes ahead, stage by stage (the first frames' while its window opens, the rest after its
// first frame): every sprite painted and every sound made, spread over the cores. Only the first run in a
// process does the work, so this runs once; run it alone (--benchmark_filter=StartUpContent) for a figure not
// warmed by the benchmarks before it.
void BM_StartUpContent(benchmark::State& state) {
  for (auto _ : state) app::prepareContent();
  state.counters["sprites"] = static_cast<double>(rt::Sprites::all().size());
  state.counters["sounds"] = static_cast<double>(rt::Sounds::all().size());
}
BENCHMARK(BM_StartUpContent)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
