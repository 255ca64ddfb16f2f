/*
 * Checks the font table against the machine it runs on: each listed name must lead through its
 * spec's pattern to an existing font file. Unlisted names must resolve to the font3 entry, and
 * different style patterns to different files.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "runtime/video/Fonts.h"

namespace {

class GameFont : public ::testing::TestWithParam<const char*> {};

TEST_P(GameFont, IsKnownAndInstalled) {
  const rt::FontSpec* spec = rt::findFont(GetParam());
  ASSERT_NE(spec, nullptr);
  EXPECT_EQ(spec->name, GetParam());
  EXPECT_GE(spec->pixelSize, 10);
  const std::optional<rt::FontFile> file = rt::locateFont(spec->pattern);
  ASSERT_TRUE(file.has_value()) << spec->pattern;
  EXPECT_TRUE(std::filesystem::exists(file->path)) << file->path;
  // A substitute from another family would also exist on disk, so the path itself has to name
  // DejaVu.
  EXPECT_NE(file->path.find("DejaVu"), std::string::npos) << file->path;
}

INSTANTIATE_TEST_SUITE_P(Fonts, GameFont,
                         ::testing::Values("f_StageName", "font_Damamge", "font_Damage_Out", "font_Intro",
                                           "font_Letter", "font_Status", "font3"));

TEST(Fonts, UnknownNamesFallBackToTheUiFont) {
  EXPECT_EQ(rt::findFont("test_video_no_such_font"), nullptr);
  // Addresses are compared, so the fallback must be the very table entry, not an equal copy.
  EXPECT_EQ(&rt::resolveFont("test_video_no_such_font"), rt::findFont("font3"));
  EXPECT_EQ(&rt::resolveFont("font_Status"), rt::findFont("font_Status"));
}

TEST(Fonts, StylesPickTheirOwnFaces) {
  const auto regular = rt::locateFont("DejaVu Sans");
  const auto bold = rt::locateFont("DejaVu Sans:bold");
  const auto serif = rt::locateFont("DejaVu Serif");
  ASSERT_TRUE(regular && bold && serif);
  EXPECT_NE(regular->path, bold->path);
  EXPECT_NE(regular->path, serif->path);
}

}  // namespace
