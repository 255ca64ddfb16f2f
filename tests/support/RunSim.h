#pragma once
// Runs the real zudoz-sim binary with arguments and collects its exit code and output lines.
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace testing_support {

struct SimResult {
  int exitCode = -1;
  std::vector<std::string> lines;
};

inline SimResult runSim(const std::string& args) {
  SimResult r;
  const std::string cmd = std::string(ZUDOZ_SIM_PATH) + " " + args + " 2>/dev/null";
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  std::string out;
  std::array<char, 4096> buf{};
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
  const int status = pclose(p);
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) r.lines.push_back(line);
  return r;
}

}  // namespace testing_support
