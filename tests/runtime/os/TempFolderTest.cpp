// New temporary folders of one's own.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "runtime/os/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Two calls with the same prefix must give different folders, both directly inside the system's
// temporary directory. The parent paths are made canonical before the comparison because that
// directory may itself be reached through a link. A name longer than the prefix shows that
// something was added to tell the folders apart.
TEST(TempFolder, EachIsNewEmptyAndNamedByItsPrefix) {
  const fs::path first = rt::makeTempFolder("zudoz-temp-test-");
  const fs::path second = rt::makeTempFolder("zudoz-temp-test-");
  ASSERT_FALSE(first.empty());
  ASSERT_FALSE(second.empty());
  EXPECT_NE(first, second);
  for (const fs::path& folder : {first, second}) {
    EXPECT_TRUE(fs::is_directory(folder)) << folder;
    EXPECT_TRUE(fs::is_empty(folder)) << folder;
    EXPECT_EQ(fs::canonical(folder.parent_path()), fs::canonical(fs::temp_directory_path())) << folder;
    const std::string name = folder.filename().string();
    EXPECT_TRUE(name.starts_with("zudoz-temp-test-")) << name;
    EXPECT_GT(name.size(), std::string("zudoz-temp-test-").size()) << name;
  }
  fs::remove_all(first);
  fs::remove_all(second);
}

TEST(TempFolder, OnlyItsOwnerMayEnter) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows has no POSIX permission bits; each user's temporary folder is the user's own";
#else
  const fs::path folder = rt::makeTempFolder("zudoz-temp-test-");
  ASSERT_FALSE(folder.empty());
  // The mask also keeps the set-id and sticky bits, so the mode must be exactly 0700.
  EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);
  fs::remove_all(folder);
#endif
}

}  // namespace
