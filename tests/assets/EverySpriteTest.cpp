// Every registered sprite: painted the same every time, something in every sub-image, and a collision box that
// lies in its image.
#include <gtest/gtest.h>

#include "runtime/assets/Sprite.h"
#include "tests/assets/ArtChecks.h"

namespace {

TEST(EverySprite, PaintsTheSamePixelsEveryTimeAndSomethingInEveryFrame) {
  const std::vector<const rt::Sprite*> sprites = rt::Sprites::all();
  ASSERT_FALSE(sprites.empty());
  for (const rt::Sprite* s : sprites) {
    ASSERT_TRUE(s->paint) << s->name;
    for (int f = 0; f < s->frames; ++f) {
      const rt::Image first = art_test::paint(*s, f);
      EXPECT_EQ(first.pixels, art_test::paint(*s, f).pixels) << s->name << " frame " << f;
      EXPECT_FALSE(art_test::extent(*s, first, 1).empty()) << s->name << " frame " << f << " is empty";
    }
  }
}

TEST(EverySprite, HasACollisionBoxInsideItsImage) {
  for (const rt::Sprite* s : rt::Sprites::all()) {
    EXPECT_LT(s->boxLeft, s->boxRight) << s->name;
    EXPECT_LT(s->boxTop, s->boxBottom) << s->name;
    EXPECT_GE(s->boxLeft, 0) << s->name;
    EXPECT_GE(s->boxTop, 0) << s->name;
    EXPECT_LE(s->boxRight, s->width) << s->name;
    EXPECT_LE(s->boxBottom, s->height) << s->name;
  }
}

}  // namespace
