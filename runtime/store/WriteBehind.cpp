/*
 * Runs one thread that empties a map of waiting texts, one file at a time. hand puts a text in and
 * wakes the thread, which takes it out, writes it with the mutex released and records the outcome.
 * wait sleeps until the map is empty and writing_ is false.
 */
#include "runtime/store/WriteBehind.h"

#include "runtime/store/AtomicWrite.h"

namespace rt {

WriteBehind::WriteBehind() : thread_([this] { run(); }) {}

WriteBehind::~WriteBehind() {
  {
    const std::lock_guard lock(mutex_);
    ending_ = true;
  }
  work_.notify_one();
  thread_.join();
}

void WriteBehind::hand(const std::filesystem::path& file, std::string text) {
  {
    const std::lock_guard lock(mutex_);
    waiting_.insert_or_assign(file, std::move(text));
  }
  work_.notify_one();
}

void WriteBehind::wait() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return waiting_.empty() && !writing_; });
}

std::vector<WriteBehind::Outcome> WriteBehind::takeOutcomes() {
  const std::lock_guard lock(mutex_);
  std::vector<Outcome> taken;
  taken.swap(outcomes_);
  return taken;
}

// Ends only once nothing waits: a text handed over before the end is still written.
void WriteBehind::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    work_.wait(lock, [this] { return !waiting_.empty() || ending_; });
    if (waiting_.empty()) return;
    auto next = waiting_.extract(waiting_.begin());
    writing_ = true;
    lock.unlock();
    std::string error = writeFileAtomically(next.key(), next.mapped());
    lock.lock();
    writing_ = false;
    // Recorded before idle_ is signalled, so that takeOutcomes after wait finds the last write's
    // outcome too.
    outcomes_.push_back({std::move(next.key()), std::move(error)});
    if (waiting_.empty()) idle_.notify_all();
  }
}

}  // namespace rt
