#pragma once
// A folder of a test's own in the temporary folder: new and empty when made, removed with all it holds when
// it goes. Named after the test and its process, so tests running side by side never share one.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace testing_support {

class TestFolder {
 public:
  explicit TestFolder(const std::string& name) {
    static int serial = 0;
    path_ = std::filesystem::temp_directory_path() /
            ("zudoz-" + name + "-" + std::to_string(getpid()) + "-" + std::to_string(++serial));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TestFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace testing_support
