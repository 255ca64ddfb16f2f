// Finding a face among the font files of one folder, by the family and style the faces name themselves.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "runtime/os/TempFolder.h"
#include "runtime/video/FontFolder.h"
#include "runtime/video/Fonts.h"

namespace {

namespace fs = std::filesystem;

// Copies of the installed DejaVu faces under names that tell nothing, beside files that are no fonts: a
// broken .ttf, a real font whose name does not end in .ttf, and a folder named like a font.
class FontFolder : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = rt::makeTempFolder("zudoz-fonts-");
    ASSERT_FALSE(folder_.empty());
    copy("DejaVu Sans", "a.ttf");
    copy("DejaVu Sans:bold", "b.ttf");
    copy("DejaVu Serif", "c.ttf");
    copy("DejaVu Serif:bold", "d.otf");
    copy("DejaVu Sans Mono", "mono.txt");
    std::ofstream(folder_ / "broken.ttf") << "not a font";
    fs::create_directories(folder_ / "folder.ttf");
  }
  static void TearDownTestSuite() { fs::remove_all(folder_); }

  static void copy(const char* pattern, const char* as) {
    const std::optional<rt::FontFile> installed = rt::locateFont(pattern);
    ASSERT_TRUE(installed) << pattern;
    fs::copy_file(fs::path(installed->path), folder_ / as);
  }

  static fs::path folder_;
};
fs::path FontFolder::folder_;

struct Case {
  const char* pattern;
  const char* file;  // nullptr: nothing matches
  friend void PrintTo(const Case& c, std::ostream* os) { *os << c.pattern; }
};

class FontFolderPick : public FontFolder, public ::testing::WithParamInterface<Case> {};

TEST_P(FontFolderPick, FindsTheFaceThePatternStandsFor) {
  const std::optional<rt::FontFile> found = rt::findFontInFolder(folder_, GetParam().pattern);
  if (!GetParam().file) {
    EXPECT_FALSE(found) << found->path;
    return;
  }
  ASSERT_TRUE(found);
  EXPECT_EQ(fs::path(found->path), folder_ / GetParam().file);
  EXPECT_EQ(found->index, 0);
}

INSTANTIATE_TEST_SUITE_P(Patterns, FontFolderPick,
                         ::testing::Values(Case{"DejaVu Sans", "a.ttf"}, Case{"DejaVu Sans:bold", "b.ttf"},
                                           Case{"dejavu serif", "c.ttf"}, Case{"DejaVu Serif:bold", "d.otf"},
                                           // no italic face: the weight decides
                                           Case{"DejaVu Serif:italic", "c.ttf"},
                                           Case{"DejaVu Serif:bold:italic", "d.otf"},
                                           // the whole family name must match
                                           Case{"DejaVu", nullptr}, Case{"DejaVu Sans Mono", nullptr}));

TEST_F(FontFolder, AFolderThatIsNotThereHasNoFonts) {
  EXPECT_FALSE(rt::findFontInFolder(folder_ / "missing", "DejaVu Sans"));
}

}  // namespace
