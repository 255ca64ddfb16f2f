#pragma once
// The game's colours. Every sprite paints with these; assets/STYLE.md shows them as a table.
#include <cstdint>

namespace pal {

using Colour = std::uint32_t;  // 0xAARRGGBB

// Desert sand, sunlit to shadowed.
constexpr Colour kSandLight = 0xFFF3D9A4;
constexpr Colour kSandMid = 0xFFE0B878;
constexpr Colour kSandDark = 0xFFC0905A;
constexpr Colour kSandShadow = 0xFF94663F;

// Sandstone: cut blocks and paving.
constexpr Colour kSandstoneLight = 0xFFE8BF8A;
constexpr Colour kSandstone = 0xFFCF9D66;
constexpr Colour kSandstoneDark = 0xFFA7724A;
constexpr Colour kSandstoneDeep = 0xFF7A4E34;
constexpr Colour kRust = 0xFFA9512F;

// Sky at dusk.
constexpr Colour kDuskHigh = 0xFF3E3461;
constexpr Colour kDuskLow = 0xFF8A4F6E;
constexpr Colour kDuskGlow = 0xFFE9935E;

// Dungeon stone: cold greys and blues, lit to unlit.
constexpr Colour kStoneGlint = 0xFFB9C6DA;  // what cold light tints stone toward
constexpr Colour kStoneLight = 0xFF7B8595;
constexpr Colour kStone = 0xFF586273;
constexpr Colour kStoneDark = 0xFF3C4454;
constexpr Colour kStoneDeep = 0xFF252B38;
constexpr Colour kDungeonBlue = 0xFF2D3B57;
constexpr Colour kMoss = 0xFF5C7436;
constexpr Colour kMossLight = 0xFF8A9F4C;

// Fire.
constexpr Colour kEmber = 0xFFC2441E;
constexpr Colour kTorchOrange = 0xFFF28B2B;
constexpr Colour kFlameYellow = 0xFFFFD65C;
constexpr Colour kFlameWhite = 0xFFFFF6D8;

// Creatures and harm.
constexpr Colour kPoison = 0xFF86D43C;
constexpr Colour kPoisonDark = 0xFF3F8526;
constexpr Colour kSlime = 0xFF4FD6CB;
constexpr Colour kSlimeDark = 0xFF1F8590;
constexpr Colour kBlood = 0xFFA3222C;
constexpr Colour kBone = 0xFFEADFC2;
constexpr Colour kBoneShade = 0xFFB5A585;

// Oasis.
constexpr Colour kGrassLight = 0xFFD2C277;
constexpr Colour kGrass = 0xFFAEA255;
constexpr Colour kGrassDark = 0xFF7D7C3A;
constexpr Colour kGrassGreen = 0xFF7E9A46;
constexpr Colour kEarth = 0xFF8C6F45;
constexpr Colour kEarthDark = 0xFF66502F;

// People.
constexpr Colour kSkinLight = 0xFFF4CDA5;
constexpr Colour kSkin = 0xFFD9A174;
constexpr Colour kSkinDark = 0xFFA86F4A;
constexpr Colour kClothWhite = 0xFFEDE5D3;
constexpr Colour kClothRed = 0xFFB2423D;
constexpr Colour kClothBlue = 0xFF3F5E8C;
constexpr Colour kLeather = 0xFF7A4C2B;

// Light and line.
constexpr Colour kHighlight = 0xFFFFF4DC;  // warm: what light tints toward
constexpr Colour kShadow = 0xFF2A1F35;     // cool violet: what shade tints toward
constexpr Colour kOutline = 0xFF1E1622;    // near-black around characters and objects

}  // namespace pal
