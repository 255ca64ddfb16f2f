// The draw phase against the recording backend: depth order, the view, the overlay above the room, every draw
// in the style it says, and the painted sub-image an instance's frame selects.
#include <gtest/gtest.h>

#include <limits>

#include "runtime/assets/Painter.h"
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
    rt::drawText(790, 10, "12",
                 {.font = "font_Status",
                  .halign = rt::HAlign::Right,
                  .valign = rt::VAlign::Bottom,
                  .bottom = rt::Color::rgb(0xFF0000),
                  .opacity = 1.5,
                  .wrapWidth = 100,
                  .lineSeparation = 30});
  }
  void onDrawOverlayEnd() override {
    rt::drawSprite(rt::sprite("test_draw_square"), 1, 400, 240);
    rt::drawText(10, 10, "plain", {.color = rt::Color::rgb(0x00FF00)});
  }
};
RT_REGISTER(TestHud)

// Three sub-images painted with the game's painter, each a disc of its own colour.
constexpr rt::Argb kDiscColours[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF};

class TestDisc : public rt::Instance {
  RT_OBJECT(TestDisc, rt::Instance)
 public:
  TestDisc() {
    if (!rt::Sprites::find("test_draw_disc"))
      rt::Sprites::add(rt::wholeSprite("test_draw_disc", 16, 16, 8, 8, 3, [](rt::Image& image, int frame) {
        rt::Canvas(image).fill(rt::Path::circle(8, 8, 6), kDiscColours[frame]);
      }));
    sprite = rt::sprite("test_draw_disc");
    frameSpeed = 0;
  }
};
RT_REGISTER(TestDisc)

class Drawing : public testing_support::CoreFixture {};

TEST_F(Drawing, AnInstanceShowsThePaintedSubImageItsFrameSelects) {
  rt::RecordingVideo video;
  rt::RoomTable rooms;
  rooms.add(rt::RoomDef{0, "r_Draw", {}, {}});
  start(std::move(rooms), &video);
  rt::create<TestDisc>(20, 20)->frameIndex = 4.5;  // past the last sub-image: wraps to 1
  step();

  const auto sprites = video.draws<rt::SpriteDraw>();
  ASSERT_EQ(sprites.size(), 1u);
  ASSERT_EQ(sprites[0].sprite, rt::sprite("test_draw_disc"));
  ASSERT_EQ(sprites[0].frame, 1);
  const rt::Image& shown = sprites[0].sprite->image(sprites[0].frame);
  EXPECT_EQ(shown.at(8, 8), kDiscColours[1]);  // the middle of the disc
  EXPECT_EQ(shown.at(0, 0), 0u);               // the corner, outside it, stays clear
}

// A frame index far beyond any whole-number type (a value a save file fed it) still selects a sub-image, as
// its whole part counted round the sub-images would.
TEST_F(Drawing, AFrameIndexOfAnySizeWrapsRoundTheSubImages) {
  struct Case {
    double frame;
    int shown;
  };
  const Case cases[] = {{4.5, 1},    {-4.5, 1},    {1e300, 0}, {-1e300, 0}, {1.7976931348623157e308, 2},
                        {9.3e18, 0}, {-9.3e18, 0}, {-0.25, 2}};
  rt::RecordingVideo video;
  rt::RoomTable rooms;
  rooms.add(rt::RoomDef{0, "r_Draw", {}, {}});
  start(std::move(rooms), &video);
  TestDisc* disc = rt::create<TestDisc>(20, 20);
  for (const Case& c : cases) {
    disc->frameIndex = c.frame;
    video.clear();
    step();
    EXPECT_EQ(disc->subImage(), c.shown) << c.frame;
    const auto sprites = video.draws<rt::SpriteDraw>();
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_EQ(sprites[0].frame, c.shown) << c.frame;
  }
}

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
  EXPECT_EQ(texts[0].font, "font_Status");
  EXPECT_EQ(texts[0].halign, rt::HAlign::Right);
  EXPECT_EQ(texts[0].valign, rt::VAlign::Bottom);
  EXPECT_EQ(texts[0].x, 790);
  EXPECT_EQ(texts[0].colorTop, rt::kWhite);
  EXPECT_EQ(texts[0].colorBottom, rt::Color::rgb(0xFF0000));
  EXPECT_EQ(texts[0].alpha, 1);
  EXPECT_EQ(texts[0].wrapWidth, 100);
  EXPECT_EQ(texts[0].lineSeparation, 30);
  // Without a bottom colour the text is plain.
  EXPECT_EQ(texts[1].colorTop, rt::Color::rgb(0x00FF00));
  EXPECT_EQ(texts[1].colorBottom, rt::Color::rgb(0x00FF00));
}

// One drawer writes in a font, colour, alignment, opacity and blend of its own; whatever it draws, a drawer
// after it that names none of them draws in the defaults.
class TestStyled : public rt::Instance {
  RT_OBJECT(TestStyled, rt::Instance)
 public:
  void onDraw() override {
    rt::drawText(x, y, "styled",
                 {.font = "font_Damamge",
                  .halign = rt::HAlign::Center,
                  .valign = rt::VAlign::Middle,
                  .color = rt::Color::rgb(0xFF0000),
                  .opacity = 0.4});
    rt::drawSprite(
        rt::sprite("test_draw_square"), 0, x, y,
        {.xScale = 2, .angle = 30, .tint = rt::Color::rgb(0x00FF00), .opacity = 0.3, .blend = rt::Blend::Additive});
  }
};
RT_REGISTER(TestStyled)

class TestUnstyled : public rt::Instance {
  RT_OBJECT(TestUnstyled, rt::Instance)
 public:
  void onDraw() override {
    rt::drawText(x, y, "plain");
    rt::drawSprite(rt::sprite("test_draw_square"), 0, x, y);
  }
  void onDrawOverlay() override { rt::drawText(x, y, "over"); }
};
RT_REGISTER(TestUnstyled)

TEST_F(Drawing, NoDrawerChangesWhatAnotherDrawsLike) {
  rt::RecordingVideo video;
  rt::RoomTable rooms;
  rooms.add(rt::RoomDef{0, "r_Draw", {}, {}});
  start(std::move(rooms), &video);
  testing_support::squareSprite("test_draw_square", 8, 3);
  rt::create<TestStyled>(10, 10)->depth = 5;  // behind: drawn first
  rt::create<TestUnstyled>(20, 20)->depth = 0;
  step();

  const auto texts = video.draws<rt::TextDraw>();
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].font, "font_Damamge") << "the styled drawer's own text";
  for (size_t i = 1; i < texts.size(); ++i) {
    SCOPED_TRACE(texts[i].text);
    EXPECT_EQ(texts[i].font, rt::kDefaultFont);
    EXPECT_EQ(texts[i].halign, rt::HAlign::Left);
    EXPECT_EQ(texts[i].valign, rt::VAlign::Top);
    EXPECT_EQ(texts[i].colorTop, rt::kWhite);
    EXPECT_EQ(texts[i].colorBottom, rt::kWhite);
    EXPECT_EQ(texts[i].alpha, 1);
  }
  const auto sprites = video.draws<rt::SpriteDraw>();
  ASSERT_EQ(sprites.size(), 2u);
  EXPECT_EQ(sprites[0].blend, rt::Blend::Additive) << "the styled drawer's own sprite";
  EXPECT_EQ(sprites[1].xScale, 1);
  EXPECT_EQ(sprites[1].angle, 0);
  EXPECT_EQ(sprites[1].tint, rt::kWhite);
  EXPECT_EQ(sprites[1].alpha, 1);
  EXPECT_EQ(sprites[1].blend, rt::Blend::Normal);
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
