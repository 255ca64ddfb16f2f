// The draw phase against the recording backend: depth order, the view, the overlay above the room, the pen.
#include <gtest/gtest.h>

#include <limits>

#include "runtime/core/Draw.h"
#include "runtime/core/World.h"
#include "runtime/video/RecordingVideo.h"
#include "tests/support/CoreFixture.h"

namespace {

class TestPlain : public rt::Instance {  // drawn by the default drawing
  RT_OBJECT(TestPlain, rt::Instance)
 public:
  TestPlain() { sprite = testing_support::squareSprite("test_draw_square", 8, 3); }
};
RT_REGISTER(TestPlain)

class TestHud : public rt::Instance {  // draws itself in the room and over it
  RT_OBJECT(TestHud, rt::Instance)
 public:
  void onDraw() override { rt::fillRect(x, y, x + 4, y + 4, rt::kBlack, 2.0); }
  void onDrawOverlay() override {
    rt::setFont("font_Status");
    rt::setHAlign(rt::HAlign::Right);
    rt::drawText(790, 10, "12", rt::TextStyle{rt::kWhite, rt::Color::rgb(0xFF0000), 1, 100, 30});
  }
  void onDrawOverlayEnd() override {
    rt::drawSprite(rt::sprite("test_draw_square"), 1, 400, 240);
    rt::setColor(rt::Color::rgb(0x00FF00));
    rt::drawText(10, 10, "pen");  // in the pen's font, alignment and colour
  }
};
RT_REGISTER(TestHud)

class Drawing : public testing_support::CoreFixture {};

TEST_F(Drawing, RoomLayerByDepthThenOverlaysInScreenSpace) {
  rt::RecordingVideo video;
  rt::RoomTable rooms;
  rooms.add(rt::RoomDef{0, "r_Draw", {}, {}});
  rt::World& w = start(std::move(rooms), &video);
  w.view().x = 100;
  w.view().y = 50;
  TestPlain* front = rt::create<TestPlain>(300, 200);
  front->depth = -2;
  front->frameIndex = 2.7;
  front->frameSpeed = 0;
  front->opacity = 1.4;  // limited when drawn
  front->tint = rt::Color::rgb(0x0080FF);
  TestPlain* back = rt::create<TestPlain>(310, 210);
  back->depth = 10;
  back->frameSpeed = 0;
  TestPlain* hidden = rt::create<TestPlain>(0, 0);
  hidden->visible = false;
  TestHud* hud = rt::create<TestHud>(120, 60);
  hud->depth = 0;
  step();

  const auto& calls = video.calls();
  ASSERT_GE(calls.size(), 2u);
  EXPECT_EQ(calls.front().kind, rt::VideoCall::Kind::BeginFrame);
  EXPECT_EQ(calls.back().kind, rt::VideoCall::Kind::EndFrame);
  std::vector<rt::VideoCall::Kind> kinds;
  for (const auto& c : calls) kinds.push_back(c.kind);
  using K = rt::VideoCall::Kind;
  EXPECT_EQ(kinds,
            (std::vector<K>{K::BeginFrame, K::Sprite, K::Rect, K::Sprite, K::Text, K::Sprite, K::Text, K::EndFrame}));

  const auto sprites = video.draws<rt::SpriteDraw>();
  ASSERT_EQ(sprites.size(), 3u);
  // Back to front: depth 10, then the HUD's rectangle at 0, then depth -2; room coordinates less the view.
  EXPECT_EQ(sprites[0].x, 210);
  EXPECT_EQ(sprites[0].y, 160);
  EXPECT_EQ(sprites[1].x, 200);
  EXPECT_EQ(sprites[1].frame, 2);
  EXPECT_EQ(sprites[1].alpha, 1);
  EXPECT_EQ(sprites[1].tint, rt::Color::rgb(0x0080FF));
  // The overlay's last layer is in screen space, untouched by the view.
  EXPECT_EQ(sprites[2].x, 400);
  EXPECT_EQ(sprites[2].y, 240);

  const auto rects = video.draws<rt::RectDraw>();
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0].x1, 20);
  EXPECT_EQ(rects[0].y1, 10);
  EXPECT_EQ(rects[0].alpha, 1);

  const auto texts = video.draws<rt::TextDraw>();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[1].font, "font_Status");
  EXPECT_EQ(texts[1].halign, rt::HAlign::Right);
  EXPECT_EQ(texts[1].colorTop, rt::Color::rgb(0x00FF00));
  EXPECT_EQ(texts[1].colorBottom, rt::Color::rgb(0x00FF00));
  EXPECT_EQ(texts[0].font, "font_Status");
  EXPECT_EQ(texts[0].halign, rt::HAlign::Right);
  EXPECT_EQ(texts[0].x, 790);
  EXPECT_EQ(texts[0].colorBottom, rt::Color::rgb(0xFF0000));
  EXPECT_EQ(texts[0].wrapWidth, 100);
  EXPECT_EQ(texts[0].lineSeparation, 30);

  // The pen stays as it was left for the next drawer.
  EXPECT_EQ(w.textState().font, "font_Status");
}

class TestFarDrawer : public rt::Instance {  // draws itself wherever it stands: at the top-left of the screen
  RT_OBJECT(TestFarDrawer, rt::Instance)
 public:
  TestFarDrawer() { sprite = testing_support::squareSprite("test_draw_square", 8, 3); }
  void onDraw() override { rt::fillRect(x - 5000, y, x - 4990, y + 10, rt::kWhite); }
};
RT_REGISTER(TestFarDrawer)

TEST_F(Drawing, TheDefaultDrawingOfWhatLiesWhollyOutsideTheViewIsSkipped) {
  rt::RecordingVideo video;
  rt::RoomTable rooms;
  rooms.add(rt::RoomDef{0, "r_Draw", {}, {}});
  rt::World& w = start(std::move(rooms), &video);
  w.view().x = 1000;
  w.view().y = 1000;
  struct Case {
    const char* what;
    double x, y, xScale, angle;
    bool drawn;
  };
  // The 8 px square has its origin in the middle; the view spans 1000..1800 x 1000..1480.
  const Case cases[] = {
      {"inside", 1400, 1200, 1, 0, true},
      {"over the left edge", 998, 1200, 1, 0, true},
      {"just left of it, within the pixel smoothing may reach", 994, 1200, 1, 0, true},
      {"left of it", 990, 1200, 1, 0, false},
      {"below it", 1400, 1490, 1, 0, false},
      {"far away", -3e11, 1200, 1, 0, false},
      {"scaled out to reach it", 900, 1200, 30, 0, true},
      {"mirrored, scaled out to reach it", 900, 1200, -30, 0, true},
      {"turned so its long side reaches in", 1000, 950, 20, 90, true},
      {"not a number", std::numeric_limits<double>::quiet_NaN(), 1200, 1, 0, false},
      {"infinitely far", 1400, -std::numeric_limits<double>::infinity(), 1, 0, false},
  };
  for (const Case& c : cases) {
    TestPlain* p = rt::create<TestPlain>(c.x, c.y);
    p->xScale = c.xScale;
    p->angle = c.angle;
    p->frameSpeed = 0;
    video.clear();
    step();
    EXPECT_EQ(video.draws<rt::SpriteDraw>().size(), c.drawn ? 1u : 0u) << c.what;
    p->destroy();
  }
  // A type's own drawing runs wherever it stands.
  rt::create<TestFarDrawer>(6000, 1100);
  video.clear();
  step();
  EXPECT_EQ(video.draws<rt::RectDraw>().size(), 1u);
}

}  // namespace
