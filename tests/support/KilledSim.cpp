/*
 * Spawns the program with its output on a pipe, reads that pipe line by line as JSON, and sends
 * SIGKILL at the first frame number that reaches the wanted one. A failed pipe or spawn gives 0; a
 * child that did start is waited for before the return.
 */
#include "tests/support/KilledSim.h"

#ifndef _WIN32
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

extern char** environ;

namespace testing_support {

std::uint64_t runSimAndKill(const std::vector<std::string>& args, std::uint64_t frame, unsigned delayMicros) {
  int out[2];
  if (pipe(out) != 0) return 0;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<std::string> all{ZUDOZ_SIM_PATH};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // These pointers reach into the strings of all, which must not change or go before the spawn.
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, ZUDOZ_SIM_PATH, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // With the parent's write end still open, getline would never see the end of the output.
  close(out[1]);
  if (spawned != 0) {
    close(out[0]);
    return 0;
  }
  FILE* lines = fdopen(out[0], "r");
  std::uint64_t last = 0;
  char* line = nullptr;
  std::size_t size = 0;
  while (getline(&line, &size, lines) > 0) {
    // Parsing without exceptions lets a line that is not JSON, such as one cut short, be skipped.
    const nlohmann::json printed = nlohmann::json::parse(line, nullptr, false);
    if (printed.is_discarded() || !printed.contains("frame")) continue;
    last = printed["frame"].get<std::uint64_t>();
    if (last < frame) continue;
    if (delayMicros > 0) usleep(delayMicros);
    kill(pid, SIGKILL);
    break;
  }
  std::free(line);
  fclose(lines);
  int status = 0;
  // Collects the ended child, so that no zombie stays behind and its files are closed by the
  // kernel before the caller looks at them.
  waitpid(pid, &status, 0);
  return last;
}

}  // namespace testing_support
#endif
