#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A level as it is stored: one JSON file "Level 0007.json" with its pictures in the folder
// "Level 0007/" beside it. Every coordinate is in picture pixels, origin at the picture's top-left
// corner, x to the right and y downwards.
namespace levelfile {

inline constexpr int kPictureWidth = 1080;
inline constexpr int kPictureHeight = 810;

// The edges of an area in 64 bits: a file may hold any int in a rectangle, and its far edge or a
// padded hit area must not wrap round into the picture.
struct PixelEdges {
  std::int64_t left = 0;
  std::int64_t top = 0;
  std::int64_t right = 0;
  std::int64_t bottom = 0;

  bool Contains(const PixelEdges& other) const;
  bool Intersects(const PixelEdges& other) const;
};

struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  std::int64_t Right() const { return std::int64_t{x} + width; }
  std::int64_t Bottom() const { return std::int64_t{y} + height; }
  PixelEdges Edges() const { return {x, y, Right(), Bottom()}; }
  bool Contains(const PixelRect& other) const { return Edges().Contains(other.Edges()); }
  bool Intersects(const PixelRect& other) const { return Edges().Intersects(other.Edges()); }
  bool operator==(const PixelRect&) const = default;
};

struct PixelPoint {
  int x = 0;
  int y = 0;
  bool operator==(const PixelPoint&) const = default;
};

// Extra hit area around a trigger's rectangle, in pixels on each side.
struct Padding {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool operator==(const Padding&) const = default;
};

// The picture piece drawn over one copy; the file lies in the level's folder.
struct Patch {
  std::string file;
  PixelRect rect;
  bool operator==(const Patch&) const = default;
};

// One side of a difference pair: the tap region on one copy of the picture.
struct Trigger {
  int index = 0;
  PixelRect rect;
  std::optional<Patch> patch;
  // Where found circles, hints and stars aim; the rectangle's centre when absent.
  std::optional<PixelPoint> center;
  Padding padding;

  // The rectangle with its padding.
  PixelEdges HitEdges() const;
  PixelPoint CenterOrMiddle() const;
  bool operator==(const Trigger&) const = default;
};

struct LevelFileLoad;

struct LevelFile {
  std::string picture;
  int width = kPictureWidth;
  int height = kPictureHeight;
  // 0 means the game settings' own times.
  int levelTime = 0;
  int errorTime = 0;
  // Element i of both lists is pair i.
  std::vector<Trigger> upTriggers;
  std::vector<Trigger> downTriggers;

  int PairCount() const { return static_cast<int>(upTriggers.size()); }
  std::string ToJson() const;
  bool operator==(const LevelFile&) const = default;

  static LevelFileLoad Parse(std::string_view text);
  static LevelFileLoad Load(const std::filesystem::path& file);
};

// The outcome of reading a level: the level, or a text that says what is wrong and where.
struct LevelFileLoad {
  std::optional<LevelFile> level;
  std::string error;
};

// "Level 0007" for id 7: the resource name, the pack key and the file stem of a level.
std::string LevelKey(int levelId);

// The folder that holds the pictures of the level stored in `levelJson`.
std::filesystem::path AssetFolder(const std::filesystem::path& levelJson);

}  // namespace levelfile
