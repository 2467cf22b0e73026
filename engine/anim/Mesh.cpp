/*
 * Measures a mesh's outline and finds points on it by walking the edges in vertex order.
 */
#include "engine/anim/Mesh.h"

#include <cmath>

namespace {
// Four vertices make four edges when closed and three when open; fewer than two make none.
size_t EdgeCount(const Mesh& mesh) {
  const size_t n = mesh.vertices.size();
  if (n < 2) return 0;
  return mesh.closed ? n : n - 1;
}

const Vector3& EdgeEnd(const Mesh& mesh, size_t edge) {
  // The modulo leads a closed outline's last edge back to the first vertex.
  return mesh.vertices[(edge + 1) % mesh.vertices.size()];
}
}  // namespace

float Mesh::OutlineLength() const {
  float total = 0;
  for (size_t e = 0; e < EdgeCount(*this); ++e) {
    total += Vector3::Distance(vertices[e], EdgeEnd(*this, e));
  }
  return total;
}

Vector3 Mesh::PointAlongOutline(float distance, Vector3* normal) const {
  if (normal) *normal = {0, 1, 0};
  if (vertices.empty()) return {};
  const size_t edges = EdgeCount(*this);
  const float total = OutlineLength();
  if (edges == 0 || total <= 0) return vertices.front();
  // Closed outlines wrap, negative distances too: with total 10, -3 becomes 7. Open ones clamp to
  // their ends.
  distance = closed ? std::fmod(std::fmod(distance, total) + total, total)
                    : std::fmax(0.f, std::fmin(distance, total));
  for (size_t e = 0; e < edges; ++e) {
    const Vector3& a = vertices[e];
    const Vector3& b = EdgeEnd(*this, e);
    const float span = Vector3::Distance(a, b);
    // The last edge takes whatever remains, so rounding in the subtractions can't run past the
    // outline.
    if (distance <= span || e + 1 == edges) {
      const Vector3 along = span > 0 ? (b - a) / span : Vector3{};
      if (normal && span > 0) *normal = {along.y, -along.x, 0};
      return a + along * std::fmin(distance, span);
    }
    distance -= span;
  }
  return vertices.back();
}
