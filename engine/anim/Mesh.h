#pragma once
#include <string>
#include <vector>

#include "engine/core/Vector.h"

// A shape asset for particle emission: its vertices in order form an outline, closed back to the
// first vertex unless closed is false.
class Mesh {
 public:
  std::string name;
  std::vector<Vector3> vertices;
  bool closed = true;

  float OutlineLength() const;
  // The point at a distance along the outline (wrapping round a closed outline), and the
  // normal there: the right-hand side of the way round, outwards for a counter-clockwise outline.
  Vector3 PointAlongOutline(float distance, Vector3* normal = nullptr) const;
};
