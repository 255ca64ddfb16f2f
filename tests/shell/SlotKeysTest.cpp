// The slot file's keys are spelled in one table, shell/SlotKeys.h: no other source spells a section as a
// string of its own (the way a reader or writer would name a key by hand, where a typo silently reads the
// default) or builds a key of its own from a section. Tests that check a file's text spell its keys inside that
// text ("[STATS]\nused=1", "STATS/used"), which is the format itself and stays free.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "shell/SlotKeys.h"

namespace {

namespace fs = std::filesystem;

// Where a section may stand as a string (a file, or a folder ending in /): the table, and the INI store's own
// tests and benchmark, which know no game code and exercise the store with text shaped like a slot file.
const std::string kAllowed[] = {"shell/SlotKeys.h", "tests/runtime/store/", "bench/bench_store.cpp"};

bool allowed(const std::string& file) {
  return std::any_of(std::begin(kAllowed), std::end(kAllowed),
                     [&](const std::string& a) { return a.ends_with('/') ? file.starts_with(a) : file == a; });
}

struct Spelling {
  std::string file;
  std::string what;
};

std::string textOf(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Every C++ source of the repository, by its path from the top, outside the build folders.
std::vector<std::string> sources() {
  const fs::path top = ZUDOZ_SOURCE_DIR;
  std::vector<std::string> found;
  for (auto it = fs::recursive_directory_iterator(top); it != fs::recursive_directory_iterator(); ++it) {
    const std::string name = it->path().filename().string();
    if (it->is_directory() && (name.starts_with(".") || name.starts_with("build"))) {
      it.disable_recursion_pending();
      continue;
    }
    const std::string ext = it->path().extension().string();
    if (it->is_regular_file() && (ext == ".cpp" || ext == ".h"))
      found.push_back(fs::relative(it->path(), top).generic_string());
  }
  return found;
}

// Built by appending: GCC 12 warns falsely (-Wrestrict) on "\"" + std::string(s) + "\"" when it inlines it.
std::vector<std::string> sectionStrings() {
  std::vector<std::string> quoted;
  for (std::string_view s : {shell::section::stats, shell::section::loc, shell::section::oath, shell::section::boss}) {
    std::string q = "\"";
    q += s;
    q += '"';
    quoted.push_back(std::move(q));
  }
  return quoted;
}

TEST(SlotKeys, NoSourceButTheTableSpellsASection) {
  const std::vector<std::string> files = sources();
  const std::string self = "tests/shell/SlotKeysTest.cpp";
  ASSERT_NE(std::find(files.begin(), files.end(), self), files.end()) << "the scan reaches the tests";
  ASSERT_NE(std::find(files.begin(), files.end(), "shell/SaveG_Button.cpp"), files.end()) << "and the game";

  std::vector<Spelling> found;
  for (const std::string& file : files) {
    const std::string text = textOf(fs::path(ZUDOZ_SOURCE_DIR) / file);
    if (!allowed(file))
      for (const std::string& quoted : sectionStrings())
        if (text.find(quoted) != std::string::npos) found.push_back({file, quoted});
    if (file != "shell/SlotKeys.h" && file != self)
      for (const char* own : {"section::", "NumberKey{", "TextKey{"})
        if (text.find(own) != std::string::npos) found.push_back({file, own});
  }
  for (const Spelling& s : found)
    ADD_FAILURE() << s.file << " spells " << s.what << ": use the keys of shell/SlotKeys.h";

  // The table itself spells every section, so the scan looks for what is really there.
  const std::string table = textOf(fs::path(ZUDOZ_SOURCE_DIR) / "shell/SlotKeys.h");
  for (const std::string& quoted : sectionStrings()) EXPECT_NE(table.find(quoted), std::string::npos) << quoted;
}

}  // namespace
