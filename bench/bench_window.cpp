// The window's first presented frame, from a new process to the return of its first present: the game's (its
// main menu) side by side with a bare SDL window's (opened as the game opens its own, cleared and presented),
// each iteration starting one of each. Both are timed by the same probe, preloaded into each. It needs a
// display: run it under xvfb-run (or on a desktop).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

std::int64_t monotonicNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Seconds from the spawn of `program` to its first present; nothing when it did not get there. Its slot folder
// is `data` (the game keeps its slots in the per-user data folder), its output goes nowhere.
std::optional<double> firstPresent(const char* program, const std::filesystem::path& data) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return std::nullopt;
  std::vector<std::string> env = {std::string("LD_PRELOAD=") + ZUDOZ_PRESENT_PROBE_PATH,
                                  "XDG_DATA_HOME=" + data.string()};
  for (char** e = environ; *e; ++e)
    if (std::string_view(*e).rfind("LD_PRELOAD=", 0) != 0 && std::string_view(*e).rfind("XDG_DATA_HOME=", 0) != 0)
      env.emplace_back(*e);
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string path = program;
  char* argv[] = {path.data(), nullptr};

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 3);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const std::int64_t started = monotonicNanoseconds();
  pid_t pid = 0;
  const bool spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv, envp.data()) == 0;
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);
  std::int64_t presented = 0;
  const bool heard = spawned && read(pipeEnds[0], &presented, sizeof presented) == sizeof presented;
  close(pipeEnds[0]);
  int status = 0;
  if (spawned) waitpid(pid, &status, 0);
  if (!heard) return std::nullopt;
  return static_cast<double>(presented - started) / 1e9;
}

// The iteration's time is the game's; the counters give the bare window's and the game's share over it.
void BM_FirstWindowFrame(benchmark::State& state) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    state.SkipWithError("no display: run the benchmark under xvfb-run");
    return;
  }
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("zudoz-bench-window-" + std::to_string(getpid()));
  std::filesystem::create_directories(data);
  double bare = 0, game = 0;
  for (auto _ : state) {
    const std::optional<double> b = firstPresent(ZUDOZ_BARE_WINDOW_PATH, data);
    const std::optional<double> g = firstPresent(ZUDOZ_GAME_PATH, data);
    if (!b || !g) {
      state.SkipWithError(b ? "the game did not show its first frame" : "the bare window did not show");
      break;
    }
    bare += *b;
    game += *g;
    state.SetIterationTime(*g);
  }
  std::filesystem::remove_all(data);
  if (bare > 0) {
    state.counters["bare_ms"] = benchmark::Counter(bare * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["game_over_bare"] = game / bare;
  }
}
BENCHMARK(BM_FirstWindowFrame)->Iterations(40)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
