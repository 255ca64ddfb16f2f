#pragma once
// Work spread over the machine's cores.
#include <cstddef>
#include <functional>

namespace rt {

// Runs job(0) .. job(count - 1), each once, on `threads` threads (the calling thread among them), handing the
// jobs out in their order; returns when every job is done.
void onThreads(std::size_t count, std::size_t threads, const std::function<void(std::size_t)>& job);
// The same on as many threads as the machine has cores.
void onAllCores(std::size_t count, const std::function<void(std::size_t)>& job);
std::size_t coreCount();

}  // namespace rt
