// Sprite sheets: every sub-image side by side, written as a PNG a map editor can cut back into tiles.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "runtime/assets/Png.h"
#include "runtime/assets/SpriteSheet.h"
#include "runtime/os/TempFolder.h"

namespace {

// Three sub-images of 5 x 4, each its own colour with one marked pixel that moves with the frame.
rt::Sprite strip() {
  rt::Sprite s;
  s.name = "test_SheetStrip";
  s.width = 5;
  s.height = 4;
  s.frames = 3;
  s.paint = [](rt::Image& into, int frame) {
    // The third colour is half transparent, so a sheet that blended the frames in rather than
    // copying them would not match. The array has one entry per frame, and frame must stay below
    // 3.
    const std::uint32_t colours[] = {0xFFFF0000, 0xFF00FF00, 0x800000FF};
    for (std::uint32_t& p : into.pixels) p = colours[frame];
    into.at(frame, frame) = 0xFFFFFFFF;
  };
  return s;
}

TEST(SpriteSheet, LaysTheSubImagesOutLeftToRightWithoutPadding) {
  const rt::Sprite s = strip();
  const rt::Image sheet = rt::spriteSheet(s);
  ASSERT_EQ(sheet.width, 15);
  ASSERT_EQ(sheet.height, 4);
  for (int f = 0; f < 3; ++f)
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 5; ++x) ASSERT_EQ(sheet.at(f * 5 + x, y), s.image(f).at(x, y)) << f << ' ' << x << ',' << y;
  // The mark sits at (frame, frame), so it lands in column f * 5 + f: 0, 6 and 12.
  EXPECT_EQ(sheet.at(0, 0), 0xFFFFFFFFu);
  EXPECT_EQ(sheet.at(6, 1), 0xFFFFFFFFu);
  EXPECT_EQ(sheet.at(12, 2), 0xFFFFFFFFu);
}

class SheetFile : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = rt::makeTempFolder("zudoz-sheet-");
    // An empty path means that no folder was made; the failed ASSERT keeps the test body from
    // running and writing elsewhere.
    ASSERT_FALSE(folder_.empty());
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::filesystem::path folder_;
};

TEST_F(SheetFile, WritesAPngOfTheWholeStrip) {
  const rt::Sprite s = strip();
  const std::string path = (folder_ / "strip.png").string();
  ASSERT_TRUE(rt::writeSpriteSheet(s, path));

  const std::optional<rt::Image> back = rt::readPng(path);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width, 15);
  EXPECT_EQ(back->height, 4);
  // Comparing all pixels, the translucent ones included, shows that the PNG keeps colour and alpha
  // unchanged.
  EXPECT_EQ(back->pixels, rt::spriteSheet(s).pixels);
}

TEST_F(SheetFile, SaysSoWhenItCannotWrite) {
  // The parent folder does not exist and is not created; the write returns false.
  EXPECT_FALSE(rt::writeSpriteSheet(strip(), (folder_ / "missing" / "strip.png").string()));
}

}  // namespace
