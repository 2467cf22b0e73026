#pragma once

#include <optional>

#include "tools/levelgen/Random.h"
#include "tools/levelgen/Scene.h"
#include "tools/levelgen/Theme.h"

namespace levelgen {

// Where an object may stand: inside its zone, inside the picture, clear of the others. The same
// rules place objects when a scene is composed and when a difference moves, adds or swaps one.
namespace placement {

// Space kept between two objects' boxes, so every object reads on its own.
inline constexpr double kObjectGap = 6;

double SizeAt(const Zone& zone, double y);
bool InsideZone(const Zone& zone, double x, double y);
// A share of an object's box that a nearer object of another zone may cover: a lamp may stand
// before a house, but no object hides most of another.
inline constexpr double kMaxCoveredShare = 0.15;

// True when `object` lies in the picture and keeps clear of every visible object but `ignore`:
// apart from objects beside it, and covering (or covered by) nearer or farther ones only a
// little.
bool IsFree(const Scene& scene, const SceneObject& object, int ignore);
ObjectLook RandomLook(const ObjectKind& kind, Random& rng);
// A new object of `kind` in the zone with its look, size and painting order; its anchor is
// (x, y).
SceneObject MakeObject(int theme, int zone, int kind, double x, double y, double sizeScale,
                       Random& rng);
// Back to front; an object that moves keeps its place in the order.
double PaintOrder(const SceneObject& object);
// A new object of `kind` at a free spot of the zone, or none after a few tries.
std::optional<SceneObject> PlaceObject(const std::vector<const Scene*>& scenes, int theme, int zone,
                                       int kind, double sizeScale, Random& rng);

}  // namespace placement

}  // namespace levelgen
