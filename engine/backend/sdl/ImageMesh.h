#pragma once
#include <vector>

#include "engine/core/Vector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Vector4.h"

// The triangles that draw an image, in its local space, with texture coordinates as SDL takes
// them (u to the right, v down from the texture's top edge).
struct ImageMesh {
  struct Vertex {
    Vector2 position;
    Vector2 uv;
  };
  std::vector<Vertex> vertices;
  std::vector<int> indices;

  // The image as its type draws it; textureSize is the size of the sprite's texture in pixels.
  static ImageMesh Build(const Image& image, Vector2 textureSize);

  // area shows the part of the texture in uv, a rectangle of normalised texture coordinates
  // counted from the texture's lower-left corner.
  static ImageMesh Simple(const Rect& area, const Rect& uv);
  // Borders keep their size (shrunk together when the area is too small for them); the middle
  // stretches. localBorder and uvBorder are left, bottom, right, top.
  static ImageMesh Sliced(const Rect& area, const Rect& uv, Vector4 localBorder, Vector4 uvBorder);
  // The sprite repeated at tileSize from the lower-left corner, the last row and column cut.
  static ImageMesh Tiled(const Rect& area, const Rect& uv, Vector2 tileSize);
  static ImageMesh Filled(const Rect& area, const Rect& uv, Image::FillMethod method, int origin,
                          bool clockwise, float amount);

 private:
  void AddQuad(const Rect& area, const Rect& uv);
  // Adds the point with the texture coordinate that the area-to-uv mapping gives it.
  int AddMapped(Vector2 point, const Rect& area, const Rect& uv);
};
