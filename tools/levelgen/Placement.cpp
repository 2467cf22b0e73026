/*
 * Chooses positions for objects and judges whether a position is allowed. PlaceObject draws random
 * candidates with MakeObject and accepts one only if InsideZone and, for each given scene, IsFree
 * agree. Size depends on the height in the zone, and PaintOrder decides which of two overlapping
 * objects counts as the covered one. All randomness comes from the caller's generator, so the
 * sequence of draws is part of the result.
 */
#include "tools/levelgen/Placement.h"

#include <algorithm>
#include <cmath>

#include "game/gameplay/file/LevelFile.h"
#include "tools/levelgen/ObjectCatalogue.h"

namespace levelgen {

namespace placement {
namespace {

constexpr double kPictureMargin = 3;
constexpr double kDepthStep = 45;

// How far down the zone y lies, from 0 to 1, measured between the first and last row if there are
// rows. A single row or a zone without height gives 0, which also avoids a division by zero.
double ZoneFraction(const Zone& zone, double y) {
  const double from = zone.rows.empty() ? zone.top : zone.rows.front();
  const double to = zone.rows.empty() ? zone.bottom : zone.rows.back();
  return to > from ? std::clamp((y - from) / (to - from), 0.0, 1.0) : 0.0;
}

}  // namespace

// With sizes 40 at the top and 80 at the bottom of a zone from 100 to 300, y = 150 gives 50.
double SizeAt(const Zone& zone, double y) {
  return zone.sizeTop + (zone.sizeBottom - zone.sizeTop) * ZoneFraction(zone, y);
}

bool InsideZone(const Zone& zone, double x, double y) {
  if (x < zone.left || x > zone.right) return false;
  // The comparison is exact, so y must be a value taken from the rows, as PlaceObject does.
  if (!zone.rows.empty())
    return std::find(zone.rows.begin(), zone.rows.end(), y) != zone.rows.end();
  if (y < zone.top || y > zone.bottom) return false;
  if (!zone.oval) return true;
  const double cx = (zone.left + zone.right) / 2, cy = (zone.top + zone.bottom) / 2;
  const double dx = (x - cx) / ((zone.right - zone.left) / 2),
               dy = (y - cy) / ((zone.bottom - zone.top) / 2);
  // Offsets are measured in half widths and half heights, which turns the oval into a circle of
  // radius 1.
  return dx * dx + dy * dy <= 1;
}

bool IsFree(const Scene& scene, const SceneObject& object, int ignore) {
  const Box box = object.Bounds();
  if (box.left < kPictureMargin || box.top < kPictureMargin ||
      box.right > levelfile::kPictureWidth - kPictureMargin ||
      box.bottom > levelfile::kPictureHeight - kPictureMargin) {
    return false;
  }
  const Zone& zone =
      Themes()[static_cast<std::size_t>(scene.theme)].zones[static_cast<std::size_t>(object.zone)];
  for (std::size_t i = 0; i < scene.objects.size(); ++i) {
    const SceneObject& other = scene.objects[i];
    if (static_cast<int>(i) == ignore || other.hidden) continue;
    const Box otherBox = other.Bounds();
    // Side by side they keep apart; one clearly nearer than the other may stand before it.
    // Things that float have no near and far.
    if (other.zone == object.zone && (zone.floating || std::abs(other.y - object.y) < kDepthStep)) {
      if (box.Near(otherBox, kObjectGap)) return false;
      continue;
    }
    // A gap in either direction makes its factor 0, so boxes that lie apart have no overlap.
    const double overlap =
        std::max(0.0, std::min(box.right, otherBox.right) - std::max(box.left, otherBox.left)) *
        std::max(0.0, std::min(box.bottom, otherBox.bottom) - std::max(box.top, otherBox.top));
    // The lower order is painted first and is the one that gets covered. If its box is 100 by 80,
    // up to 1200 of its 8000 may be hidden.
    const Box& back = object.order < other.order ? box : otherBox;
    if (overlap > kMaxCoveredShare * (back.right - back.left) * (back.bottom - back.top))
      return false;
  }
  return true;
}

ObjectLook RandomLook(const ObjectKind& kind, Random& rng) {
  // Braces fix the order of the draws from left to right; as plain function arguments they could
  // run in any order and change the result for a seed.
  return {Colour::Hex(rng.Pick(kind.colours)), Colour::Hex(rng.Pick(kind.accents)),
          rng.Int(0, kind.variants - 1)};
}

SceneObject MakeObject(int theme, int zone, int kind, double x, double y, double sizeScale,
                       Random& rng) {
  const Zone& area =
      Themes()[static_cast<std::size_t>(theme)].zones[static_cast<std::size_t>(zone)];
  const ObjectKind& info = ObjectCatalogue::Instance().Kind(kind);
  SceneObject object;
  object.kind = kind;
  object.zone = zone;
  object.x = x;
  object.y = y;
  object.size = SizeAt(area, y) * info.scale * sizeScale * rng.Uniform(0.9, 1.1);
  object.look = RandomLook(info, rng);
  // Kinds that are not asymmetric skip this draw.
  object.mirrored = info.asymmetric && rng.Chance(0.5);
  object.order = PaintOrder(object);
  return object;
}

// Zone 2 with y = 350 and x = 120 gives 20350.012, so x only settles near ties in y.
double PaintOrder(const SceneObject& object) {
  // Zones are listed back to front; inside a zone, lower on the picture is nearer.
  return object.zone * 10000.0 + object.y + object.x * 1e-4;
}

std::optional<SceneObject> PlaceObject(const std::vector<const Scene*>& scenes, int theme, int zone,
                                       int kind, double sizeScale, Random& rng) {
  const Zone& area =
      Themes()[static_cast<std::size_t>(theme)].zones[static_cast<std::size_t>(zone)];
  for (int attempt = 0; attempt < 60; ++attempt) {
    const double y = area.rows.empty() ? rng.Uniform(area.top, area.bottom) : rng.Pick(area.rows);
    // The width is known only once the object has its size, so x starts at 0 and the order is
    // computed again after x is chosen.
    SceneObject object = MakeObject(theme, zone, kind, 0, y, sizeScale, rng);
    const double half = object.Width() / 2;
    // Too wide for the zone; another attempt draws a new size and may fit.
    if (area.right - area.left < 2 * half) continue;
    object.x = rng.Uniform(area.left + half, area.right - half);
    object.order = PaintOrder(object);
    if (!InsideZone(area, object.x, object.y)) continue;
    bool free = true;
    // The spot must be free in all the scenes; -1 means that no object is ignored.
    for (const Scene* scene : scenes) free = free && IsFree(*scene, object, -1);
    if (free) return object;
  }
  return std::nullopt;
}

}  // namespace placement

}  // namespace levelgen
