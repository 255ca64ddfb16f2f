#pragma once
// Holds a file as a running atomic write holds its temporary file (AtomicWritePosix.cpp: an flock;
// AtomicWriteWindows.cpp: open and shared for nothing but a move), for as long as it lives.
#include <cstdint>
#include <filesystem>

namespace testing_support {

class HeldFile {
 public:
  explicit HeldFile(const std::filesystem::path& path);
  ~HeldFile();
  HeldFile(const HeldFile&) = delete;
  HeldFile& operator=(const HeldFile&) = delete;

  bool held() const { return held_; }

 private:
  std::intptr_t handle_ = -1;  // a file descriptor, or a Windows HANDLE
  bool held_ = false;
};

}  // namespace testing_support
