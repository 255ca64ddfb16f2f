#pragma once
// The runner as a process of its own, whose printed frames are read as it prints them, and which is killed
// (SIGKILL: no handler, no destructor, no flush runs) once it has printed a chosen frame, as a crash or a pulled
// plug would end the game. POSIX only: a test that uses it skips on Windows.
#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

// Runs zudoz-sim with `args` (it should print every frame: --every 1) and kills it once it has printed frame
// `frame`, after `delayMicros` more; returns the last frame it printed. A run that ends before is not killed.
std::uint64_t runSimAndKill(const std::vector<std::string>& args, std::uint64_t frame, unsigned delayMicros = 0);

}  // namespace testing_support
