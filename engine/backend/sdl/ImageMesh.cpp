/*
 * Turns an interface image into textured triangles. Build works out the drawing area, the sprite's
 * part of the texture and the border or tile size in local units, then hands over to the builder
 * for the image's type. All of them share one convention: areas and UV rectangles count y upwards,
 * and v is flipped only when a vertex is stored.
 */
#include "engine/backend/sdl/ImageMesh.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/ui/Sprite.h"

namespace {
constexpr int kMaxTiles = 4096;
constexpr float kEpsilon = 1e-4f;

// Where a ray from a point inside the rectangle (or on its edge) leaves it.
Vector2 Exit(const Rect& r, Vector2 from, float degrees) {
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  float dx = std::cos(radians), dy = std::sin(radians);
  // The cosine of 90 degrees comes out as a tiny number, not zero. If it is negative, a ray going
  // up from the lower-left corner would meet the left edge at t = 0 and never move.
  if (std::fabs(dx) < 1e-6f) dx = 0;
  if (std::fabs(dy) < 1e-6f) dy = 0;
  // The nearest edge ahead of the ray wins: in the unit square, from (0.5, 0.5) at 45 degrees,
  // both edges give t of about 0.707, so it leaves at (1, 1).
  float t = std::numeric_limits<float>::infinity();
  if (dx > 0) t = std::min(t, (r.xMax() - from.x) / dx);
  if (dx < 0) t = std::min(t, (r.xMin() - from.x) / dx);
  if (dy > 0) t = std::min(t, (r.yMax() - from.y) / dy);
  if (dy < 0) t = std::min(t, (r.yMin() - from.y) / dy);
  if (!std::isfinite(t)) t = 0;
  return {from.x + dx * t, from.y + dy * t};
}

// A radial fill's centre and the angle its sweep starts at, with the sweep's whole range.
struct Radial {
  Vector2 center;
  float start;
  float range;
};

Radial RadialFor(const Rect& r, Image::FillMethod method, int origin, bool clockwise) {
  // Wraps any number into 0 to 3, negative ones too: -1 becomes 3.
  origin = ((origin % 4) + 4) % 4;
  switch (method) {
    case Image::FillMethod::Radial90: {
      // Origins: lower-left, upper-left, upper-right, lower-right.
      const Vector2 corners[4] = {r.min(), {r.xMin(), r.yMax()}, r.max(), {r.xMax(), r.yMin()}};
      const float start = 90.f - 90.f * static_cast<float>(origin);
      // Both ways cover the same quarter: from the lower-left corner, clockwise runs from 90 down
      // to 0 and the other way from 0 up to 90.
      return {corners[origin], clockwise ? start : start - 90, 90};
    }
    case Image::FillMethod::Radial180: {
      // Origins: bottom, left, top, right edge.
      const Vector2 c = r.center();
      const Vector2 edges[4] = {{c.x, r.yMin()}, {r.xMin(), c.y}, {c.x, r.yMax()}, {r.xMax(), c.y}};
      const float start = 180.f - 90.f * static_cast<float>(origin);
      return {edges[origin], clockwise ? start : start - 180, 180};
    }
    default:
      // Origins: bottom, right, top, left.
      return {r.center(), -90.f + 90.f * static_cast<float>(origin), 360};
  }
}
}  // namespace

// Places the point proportionally in the UV rectangle: (25, 50) in a 100 by 50 area at the origin,
// with the full UV, gets u 0.25 and v 0. A side of zero length maps to the start of its UV range.
int ImageMesh::AddMapped(Vector2 point, const Rect& area, const Rect& uv) {
  const float fx = area.width != 0 ? (point.x - area.x) / area.width : 0;
  const float fy = area.height != 0 ? (point.y - area.y) / area.height : 0;
  vertices.push_back({point, {uv.x + fx * uv.width, 1 - (uv.y + fy * uv.height)}});
  return static_cast<int>(vertices.size()) - 1;
}

void ImageMesh::AddQuad(const Rect& area, const Rect& uv) {
  if (area.width <= 0 || area.height <= 0) return;
  const int first = static_cast<int>(vertices.size());
  vertices.push_back({{area.xMin(), area.yMin()}, {uv.xMin(), 1 - uv.yMin()}});
  vertices.push_back({{area.xMax(), area.yMin()}, {uv.xMax(), 1 - uv.yMin()}});
  vertices.push_back({{area.xMax(), area.yMax()}, {uv.xMax(), 1 - uv.yMax()}});
  vertices.push_back({{area.xMin(), area.yMax()}, {uv.xMin(), 1 - uv.yMax()}});
  indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

ImageMesh ImageMesh::Simple(const Rect& area, const Rect& uv) {
  ImageMesh mesh;
  mesh.AddQuad(area, uv);
  return mesh;
}

ImageMesh ImageMesh::Sliced(const Rect& area, const Rect& uv, Vector4 localBorder,
                            Vector4 uvBorder) {
  // Shrinks two opposite borders in proportion when they do not fit: 30 and 10 in a width of 20
  // become 15 and 5. The UV borders stay as they are, so the corners are squeezed and not cropped.
  const auto fit = [](float& low, float& high, float size) {
    const float both = low + high;
    if (both > size && both > 0) {
      low *= size / both;
      high *= size / both;
    }
  };
  fit(localBorder.x, localBorder.z, area.width);
  fit(localBorder.y, localBorder.w, area.height);
  const float xs[4] = {area.xMin(), area.xMin() + localBorder.x, area.xMax() - localBorder.z,
                       area.xMax()};
  const float ys[4] = {area.yMin(), area.yMin() + localBorder.y, area.yMax() - localBorder.w,
                       area.yMax()};
  const float us[4] = {uv.xMin(), uv.xMin() + uvBorder.x, uv.xMax() - uvBorder.z, uv.xMax()};
  const float vs[4] = {uv.yMin(), uv.yMin() + uvBorder.y, uv.yMax() - uvBorder.w, uv.yMax()};
  ImageMesh mesh;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      mesh.AddQuad(Rect::MinMaxRect(xs[column], ys[row], xs[column + 1], ys[row + 1]),
                   Rect::MinMaxRect(us[column], vs[row], us[column + 1], vs[row + 1]));
    }
  }
  return mesh;
}

ImageMesh ImageMesh::Tiled(const Rect& area, const Rect& uv, Vector2 tileSize) {
  ImageMesh mesh;
  if (tileSize.x <= 0 || tileSize.y <= 0) return mesh;
  const float columns = std::ceil(area.width / tileSize.x);
  const float rows = std::ceil(area.height / tileSize.y);
  if (columns * rows > kMaxTiles) return Simple(area, uv);
  // The margin stops rounding errors from adding a sliver of a tile at the far edge.
  for (float y = area.yMin(); y < area.yMax() - kEpsilon; y += tileSize.y) {
    const float top = std::min(y + tileSize.y, area.yMax());
    const float vFraction = (top - y) / tileSize.y;
    for (float x = area.xMin(); x < area.xMax() - kEpsilon; x += tileSize.x) {
      const float right = std::min(x + tileSize.x, area.xMax());
      // The last tile is cut, not squeezed: a width of 250 with tiles of 100 ends in a tile 50
      // wide that shows half the picture.
      const float uFraction = (right - x) / tileSize.x;
      mesh.AddQuad(Rect::MinMaxRect(x, y, right, top),
                   Rect(uv.x, uv.y, uv.width * uFraction, uv.height * vFraction));
    }
  }
  return mesh;
}

ImageMesh ImageMesh::Filled(const Rect& area, const Rect& uv, Image::FillMethod method, int origin,
                            bool clockwise, float amount) {
  ImageMesh mesh;
  amount = std::clamp(amount, 0.f, 1.f);
  if (amount <= 0 || area.width <= 0 || area.height <= 0) return mesh;
  if (method == Image::FillMethod::Horizontal || method == Image::FillMethod::Vertical) {
    Rect part = area;
    Rect uvPart = uv;
    // Position and UV are cut together, so the picture is uncovered rather than squeezed. From the
    // far end, an amount of 0.25 on an area from 0 to 100 leaves 75 to 100 and the last quarter of
    // the UV.
    const bool fromEnd = origin == 1;
    if (method == Image::FillMethod::Horizontal) {
      part.width *= amount;
      uvPart.width *= amount;
      if (fromEnd) {
        part.x = area.xMax() - part.width;
        uvPart.x = uv.xMax() - uvPart.width;
      }
    } else {
      part.height *= amount;
      uvPart.height *= amount;
      if (fromEnd) {
        part.y = area.yMax() - part.height;
        uvPart.y = uv.yMax() - uvPart.height;
      }
    }
    mesh.AddQuad(part, uvPart);
    return mesh;
  }

  // The sweep is cut in the unit square and stretched onto the area, so that an eighth of a
  // full turn reaches the corner whatever the area's shape.
  const Rect unit(0, 0, 1, 1);
  const Radial radial = RadialFor(unit, method, origin, clockwise);
  const float direction = clockwise ? -1.f : 1.f;
  const float sweep = radial.range * amount;
  // The rays of the fan: the start, every corner the sweep passes, and the end.
  std::vector<float> along = {0};
  // Without a ray to each corner passed, a triangle would cut straight across it. Half a clockwise
  // turn from the bottom starts at -90 and sweeps 180: the lower-left corner lies at 45 and the
  // upper-left at 135, the other two beyond the end.
  for (const Vector2 corner : {Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}}) {
    const Vector2 toCorner = corner - radial.center;
    if (toCorner.sqrMagnitude() < kEpsilon) continue;
    const float angle = std::atan2(toCorner.y, toCorner.x) * 180 / std::numbers::pi_v<float>;
    // The second fmod brings negative distances into 0 to 360: -225 becomes 135.
    const float s = std::fmod(std::fmod((angle - radial.start) * direction, 360.f) + 360.f, 360.f);
    if (s > kEpsilon && s < sweep - kEpsilon) along.push_back(s);
  }
  along.push_back(sweep);
  std::sort(along.begin(), along.end());
  const auto onArea = [&](Vector2 p) {
    return Vector2{area.x + p.x * area.width, area.y + p.y * area.height};
  };
  const int center = mesh.AddMapped(onArea(radial.center), area, uv);
  int previous = -1;
  for (float s : along) {
    const Vector2 exit = Exit(unit, radial.center, radial.start + direction * s);
    const int point = mesh.AddMapped(onArea(exit), area, uv);
    if (previous >= 0) mesh.indices.insert(mesh.indices.end(), {center, previous, point});
    previous = point;
  }
  return mesh;
}

ImageMesh ImageMesh::Build(const Image& image, Vector2 textureSize) {
  const Rect area = image.DrawingRect();
  const Sprite* sprite = image.sprite().get();
  // Without a sprite or a known texture size the whole texture is used; a sprite 32 pixels wide at
  // x = 64 in a texture 128 wide gets u from 0.5 to 0.75.
  Rect uv(0, 0, 1, 1);
  if (sprite && textureSize.x > 0 && textureSize.y > 0) {
    uv = Rect(sprite->rect.x / textureSize.x, sprite->rect.y / textureSize.y,
              sprite->rect.width / textureSize.x, sprite->rect.height / textureSize.y);
  }
  const float ppu = image.pixelsPerUnit() > 0 ? image.pixelsPerUnit() : 1.f;
  switch (image.type) {
    case Image::Type::Sliced: {
      if (!sprite || sprite->border == Vector4()) return Simple(area, uv);
      // The same border is needed in two units: 20 pixels at 2 pixels per unit are 10 local units,
      // and in a texture 200 wide they are 0.1 in u.
      const Vector4& b = sprite->border;
      const Vector4 local{b.x / ppu, b.y / ppu, b.z / ppu, b.w / ppu};
      const Vector4 uvBorder{b.x / textureSize.x, b.y / textureSize.y, b.z / textureSize.x,
                             b.w / textureSize.y};
      return Sliced(area, uv, local, uvBorder);
    }
    case Image::Type::Tiled:
      if (!sprite) return Simple(area, uv);
      return Tiled(area, uv, sprite->size() / ppu);
    case Image::Type::Filled:
      return Filled(area, uv, image.fillMethod, image.fillOrigin, image.fillClockwise,
                    image.fillAmount());
    default:
      return Simple(area, uv);
  }
}
