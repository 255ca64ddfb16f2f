#pragma once
// Runs the real zudoz-sim binary with arguments and collects its exit code, output lines and what it said on
// stderr.
#include <unistd.h>
#ifndef _WIN32
#include <sys/wait.h>
#endif

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

namespace testing_support {

struct SimResult {
  int exitCode = -1;
  std::vector<std::string> lines;
  std::string errors;  // stderr
};

inline SimResult runSim(const std::string& args) {
  SimResult r;
#ifdef _WIN32
  // cmd.exe runs the command; a path that names no drive is on the current one.
  const std::string sim = std::filesystem::path(ZUDOZ_SIM_PATH).make_preferred().string();
  const char* const bytes = "rb";  // the output as the runner wrote it, line ends untranslated
#else
  const std::string sim = ZUDOZ_SIM_PATH;
  const char* const bytes = "r";
#endif
  static int serial = 0;
  const std::filesystem::path errors =
      std::filesystem::temp_directory_path() /
      ("zudoz-sim-errors-" + std::to_string(getpid()) + "-" + std::to_string(++serial));
  const std::string cmd = sim + " " + args + " 2>\"" + errors.string() + "\"";
  FILE* p = popen(cmd.c_str(), bytes);
  if (!p) return r;
  std::string out;
  std::array<char, 4096> buf{};
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
  const int status = pclose(p);
#ifdef _WIN32
  r.exitCode = status;  // the command's own exit code
#else
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) r.lines.push_back(line);
  std::stringstream said;
  said << std::ifstream(errors).rdbuf();
  r.errors = said.str();
  std::error_code ec;
  std::filesystem::remove(errors, ec);
  return r;
}

}  // namespace testing_support
