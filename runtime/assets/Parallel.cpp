/*
 * Threads draw job indices from one shared atomic counter, so a slow job holds up only its own
 * thread.
 */
#include "runtime/assets/Parallel.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace rt {

void onThreads(std::size_t count, std::size_t threads, const std::function<void(std::size_t)>& job) {
  std::atomic<std::size_t> next{0};
  const auto work = [&] {
    for (std::size_t i = next++; i < count; i = next++) job(i);
  };
  std::vector<std::thread> helpers;
  // Counts from 1 because the caller works too: 8 threads for 3 jobs start 2 helpers.
  for (std::size_t t = 1; t < std::min(threads, count); ++t) helpers.emplace_back(work);
  work();
  for (std::thread& t : helpers) t.join();
}

std::size_t coreCount() { return std::max(1u, std::thread::hardware_concurrency()); }

void onAllCores(std::size_t count, const std::function<void(std::size_t)>& job) { onThreads(count, coreCount(), job); }

}  // namespace rt
