/*
 * Plays one frame of mixed draw calls into the recorder and reads them back in two ways: as the
 * full ordered list of kinds, and as the draws of one type. A second test checks the picture
 * captured from backends that have no screen.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "runtime/video/RecordingVideo.h"

namespace {
using Kind = rt::VideoCall::Kind;

TEST(RecordingVideo, ListsEveryCallInOrder) {
  rt::RecordingVideo video;
  rt::Sprite sprite;
  video.beginFrame();
  video.sprite({.sprite = &sprite, .frame = 2, .x = 3, .angle = 90, .blend = rt::Blend::Additive});
  video.rect({.x1 = 1, .y1 = 2, .x2 = 3, .y2 = 4, .alpha = 0.5});
  video.spritePart({.sprite = &sprite, .left = 4, .width = 8});
  video.text({.font = "font3", .text = "Hallo", .halign = rt::HAlign::Right});
  video.sprite({.sprite = &sprite, .y = 7});
  video.endFrame();

  std::vector<Kind> kinds;
  for (const rt::VideoCall& c : video.calls()) kinds.push_back(c.kind);
  EXPECT_EQ(kinds, (std::vector<Kind>{Kind::BeginFrame, Kind::Sprite, Kind::Rect, Kind::SpritePart, Kind::Text,
                                      Kind::Sprite, Kind::EndFrame}));

  // Picking by type keeps the call order and skips what lies between: the sprite turned by 90
  // comes first, the one at y 7 second. The sprite part is a type of its own and does not count
  // here.
  const std::vector<rt::SpriteDraw> sprites = video.draws<rt::SpriteDraw>();
  ASSERT_EQ(sprites.size(), 2u);
  EXPECT_EQ(sprites[0].frame, 2);
  EXPECT_EQ(sprites[0].angle, 90);
  EXPECT_EQ(sprites[0].blend, rt::Blend::Additive);
  EXPECT_EQ(sprites[1].y, 7);
  ASSERT_EQ(video.draws<rt::TextDraw>().size(), 1u);
  EXPECT_EQ(video.draws<rt::TextDraw>()[0].text, "Hallo");
  EXPECT_EQ(video.draws<rt::RectDraw>().at(0).alpha, 0.5);
  EXPECT_EQ(video.draws<rt::SpritePartDraw>().at(0).width, 8);

  video.clear();
  EXPECT_TRUE(video.calls().empty());
}

TEST(RecordingVideo, ScreenlessBackendsCaptureBlack) {
  rt::RecordingVideo recording;
  rt::NullVideo null;
  // The casts give both list elements one type, which the braced list needs.
  for (rt::Video* video : {static_cast<rt::Video*>(&recording), static_cast<rt::Video*>(&null)}) {
    const rt::Image shot = video->capture();
    EXPECT_EQ(shot.width, rt::kScreenWidth);
    EXPECT_EQ(shot.height, rt::kScreenHeight);
    // Black here is opaque, with alpha 0xFF, not an all-zero pixel.
    EXPECT_TRUE(std::all_of(shot.pixels.begin(), shot.pixels.end(), [](std::uint32_t p) { return p == 0xFF000000; }));
  }
}

}  // namespace
