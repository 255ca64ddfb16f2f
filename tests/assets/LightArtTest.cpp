// The dark and the lights: a fog tile that is opaque and even (a see-through or textured one would show the
// grid), the rim round it empty over the tile and fading out away from it, the light switch's crystal alight,
// and the glows bright at their heart and gone at their edge.
#include <gtest/gtest.h>

#include <set>

#include "runtime/assets/Painter.h"
#include "tests/assets/ArtChecks.h"

namespace {

using art_test::luminance;
using art_test::paint;
using art_test::sprite;

TEST(FogArt, TheTileIsOpaqueAndEvenAndTheRimFadesOutRoundIt) {
  const rt::Image tile = paint(sprite("spr_Darkfog"), 0);
  const std::set<rt::Argb> colours(tile.pixels.begin(), tile.pixels.end());
  EXPECT_EQ(colours.size(), 1u);
  EXPECT_EQ(rt::alphaOf(*colours.begin()), 255);
  EXPECT_LT(luminance(*colours.begin()), 0.02) << "dark";

  const rt::Image rim = paint(sprite("spr_DarkfogRim"), 0);
  for (int y = 16; y < 48; ++y)
    for (int x = 16; x < 48; ++x) EXPECT_EQ(rt::alphaOf(rim.at(x, y)), 0) << "over the tile itself";
  // Outward from the tile's edge, and from its corner, the rim only thins.
  int last = 256;
  for (int x = 15; x >= 0; --x) {
    const int alpha = rt::alphaOf(rim.at(x, 32));
    EXPECT_LE(alpha, last);
    last = alpha;
  }
  EXPECT_GT(rt::alphaOf(rim.at(15, 32)), 200) << "dark where it meets the tile";
  EXPECT_LE(rt::alphaOf(rim.at(0, 32)), 2) << "all but gone at its edge";
  EXPECT_LT(rt::alphaOf(rim.at(4, 4)), rt::alphaOf(rim.at(4, 32))) << "rounded at the corners";
}

TEST(LightSwitchArt, ItsCrystalIsAlightWhenLit) {
  const rt::Sprite& s = sprite("spr_LightSwitch");
  const rt::Image off = paint(s, 0), on = paint(s, 1);
  EXPECT_GT(luminance(on.at(16, 16)), luminance(off.at(16, 16)) + 0.3);
}

struct GlowCase {
  const char* name;
};

class GlowArt : public ::testing::TestWithParam<GlowCase> {};

TEST_P(GlowArt, IsBrightAtItsHeartAndGoneAtItsEdge) {
  const rt::Sprite& s = sprite(GetParam().name);
  const rt::Image image = paint(s, 0);
  const int mx = static_cast<int>(s.xOrigin), my = static_cast<int>(s.yOrigin);
  EXPECT_GT(rt::alphaOf(image.at(mx, my)), 240);
  EXPECT_GT(luminance(image.at(mx, my)), 0.4);
  EXPECT_EQ(rt::alphaOf(image.at(0, my)), 0);
  EXPECT_EQ(rt::alphaOf(image.at(mx, 0)), 0);
  EXPECT_EQ(rt::alphaOf(image.at(0, 0)), 0);
}

INSTANTIATE_TEST_SUITE_P(Glows, GlowArt, ::testing::Values(GlowCase{"spr_ZippoLight"}, GlowCase{"spr_Lightspark"}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
