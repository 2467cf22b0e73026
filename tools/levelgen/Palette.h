/*
 * Defines the art colours as compile-time integers without alpha. They have the type that
 * ObjectKind stores in its colour lists, so a kind can list them directly, and Colour::Hex turns a
 * picked one into a Colour for drawing.
 */
#pragma once

#include <cstdint>

namespace levelgen {

// The shared colours of the game's art, as 0xRRGGBB.
namespace palette {
// Warm pastels.
inline constexpr std::uint32_t kCoral = 0xf4a08a;
// Read byte by byte, this is red 248, green 200 and blue 160.
inline constexpr std::uint32_t kPeach = 0xf8c8a0;
inline constexpr std::uint32_t kButter = 0xf7dc8c;
inline constexpr std::uint32_t kMint = 0xa8dcb8;
inline constexpr std::uint32_t kSky = 0x9ccfe8;
inline constexpr std::uint32_t kLavender = 0xc4b0e2;
inline constexpr std::uint32_t kRose = 0xf3a6c0;
inline constexpr std::uint32_t kSage = 0xb9d49c;
inline constexpr std::uint32_t kCream = 0xfbefd5;
inline constexpr std::uint32_t kSand = 0xeed3a4;
// Saturated accents.
inline constexpr std::uint32_t kRed = 0xe8505b;
inline constexpr std::uint32_t kOrange = 0xf28a30;
inline constexpr std::uint32_t kYellow = 0xffc93c;
inline constexpr std::uint32_t kGreen = 0x5cb85c;
inline constexpr std::uint32_t kTeal = 0x22a6a0;
inline constexpr std::uint32_t kBlue = 0x3d7fd9;
inline constexpr std::uint32_t kPurple = 0x8f5cd1;
inline constexpr std::uint32_t kPink = 0xee5a9a;
// Naturals and neutrals.
inline constexpr std::uint32_t kLeaf = 0x6fbf5a;
inline constexpr std::uint32_t kDeepLeaf = 0x3f9a55;
inline constexpr std::uint32_t kBrown = 0xa8714a;
inline constexpr std::uint32_t kWood = 0xc98f5e;
// Darker than kBrown in each channel, as kBrown is darker than kWood.
inline constexpr std::uint32_t kDarkWood = 0x8e5b3c;
inline constexpr std::uint32_t kStone = 0xb8b2ad;
inline constexpr std::uint32_t kSnow = 0xf4f7fb;
// Green is the lowest channel here and in kBlack, so both darks lean towards purple instead of
// plain grey.
inline constexpr std::uint32_t kCharcoal = 0x4a4350;
inline constexpr std::uint32_t kBlack = 0x2e2833;
}  // namespace palette

}  // namespace levelgen
