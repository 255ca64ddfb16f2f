// The game's content as start-up prepares it: every registered sprite and sound, made side by side on every
// core, comes out as it does made alone, so preparing ahead changes nothing a player sees or hears.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/Launch.h"
#include "runtime/assets/Sound.h"
#include "runtime/assets/Sprite.h"

namespace {

TEST(PrepareContent, EverySpriteAndSoundIsMadeAsItIsAlone) {
  app::prepareContent();

  const std::vector<const rt::Sprite*> sprites = rt::Sprites::all();
  ASSERT_FALSE(sprites.empty());
  for (const rt::Sprite* s : sprites) {
    SCOPED_TRACE(s->name);
    const rt::Sprite alone = *s;  // a copy paints its own, here on this thread
    for (int f = 0; f < s->frames; ++f) {
      const rt::Image& image = s->image(f);
      ASSERT_EQ(image.width, s->width);
      ASSERT_EQ(image.height, s->height);
      EXPECT_TRUE(std::any_of(image.pixels.begin(), image.pixels.end(), [](std::uint32_t p) { return p >> 24; }))
          << "sub-image " << f << " is empty";
      EXPECT_EQ(image.pixels, alone.image(f).pixels) << "sub-image " << f;
    }
  }

  const std::vector<const rt::Sound*> sounds = rt::Sounds::all();
  ASSERT_FALSE(sounds.empty());
  for (const rt::Sound* s : sounds) {
    SCOPED_TRACE(s->name);
    const rt::Sound alone = *s;  // a copy makes its own
    EXPECT_FALSE(s->samples().empty());
    EXPECT_EQ(s->samples(), alone.samples());
  }
}

}  // namespace
