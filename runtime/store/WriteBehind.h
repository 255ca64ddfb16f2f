#pragma once
// Writes files on a thread of its own, so that whoever hands a file over never waits on the disk. Each file
// goes to the disk as the latest text handed over for it: a text not yet begun when a newer one comes is
// passed over. Every write is atomic (AtomicWrite.h), so after a crash at any moment a file holds a whole text
// that was handed over, the newest one or an older one.
#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace rt {

class WriteBehind {
 public:
  // How a write ended: `error` is why it failed, or empty.
  struct Outcome {
    std::filesystem::path file;
    std::string error;
  };

  WriteBehind();
  // Writes what is still waiting, then ends the thread.
  ~WriteBehind();
  WriteBehind(const WriteBehind&) = delete;
  WriteBehind& operator=(const WriteBehind&) = delete;

  // Takes `text` as the next content of `file`; returns at once.
  void hand(const std::filesystem::path& file, std::string text);
  // Returns once every text handed over so far is written, or has failed.
  void wait();
  // The outcomes of the writes ended since the last call, oldest first.
  std::vector<Outcome> takeOutcomes();

 private:
  void run();

  std::mutex mutex_;
  std::condition_variable work_;  // a text waits, or the end
  std::condition_variable idle_;  // nothing waits and nothing is being written
  std::map<std::filesystem::path, std::string> waiting_;
  std::vector<Outcome> outcomes_;
  bool writing_ = false;
  bool ending_ = false;
  std::thread thread_;  // last: it starts once everything above is made
};

}  // namespace rt
