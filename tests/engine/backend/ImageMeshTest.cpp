#include <gtest/gtest.h>

#include <cmath>

#include "engine/backend/sdl/ImageMesh.h"

namespace {
using Method = Image::FillMethod;

float Area(const ImageMesh& mesh) {
  float area = 0;
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const Vector2 a = mesh.vertices[mesh.indices[i]].position;
    const Vector2 b = mesh.vertices[mesh.indices[i + 1]].position;
    const Vector2 c = mesh.vertices[mesh.indices[i + 2]].position;
    area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  }
  return area;
}

Vector2 Centroid(const ImageMesh& mesh) {
  Vector2 sum;
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const Vector2 a = mesh.vertices[mesh.indices[i]].position;
    const Vector2 b = mesh.vertices[mesh.indices[i + 1]].position;
    const Vector2 c = mesh.vertices[mesh.indices[i + 2]].position;
    const float w = std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    sum += (a + b + c) * (w / 3);
  }
  const float total = Area(mesh);
  return total > 0 ? sum / total : Vector2{};
}

// A 200 x 100 area centred on the origin, showing the whole texture.
const Rect kArea(-100, -50, 200, 100);
const Rect kWholeTexture(0, 0, 1, 1);

struct FillCase {
  Method method;
  int origin;
  bool clockwise;
  float amount;
  Vector2 centroidSide;  // the signs the filled part's centroid has (0: on the axis)
};

class RadialFill : public ::testing::TestWithParam<FillCase> {};

TEST_P(RadialFill, CoversItsShareOfTheAreaOnTheSideItStartsFrom) {
  const FillCase c = GetParam();
  const ImageMesh mesh =
      ImageMesh::Filled(kArea, kWholeTexture, c.method, c.origin, c.clockwise, c.amount);
  // Cut at eighths of a turn, the fill covers exactly its share of the area.
  EXPECT_NEAR(Area(mesh), c.amount * kArea.width * kArea.height, 0.5f);
  const Vector2 centroid = Centroid(mesh);
  for (const auto& [value, side] :
       {std::pair{centroid.x, c.centroidSide.x}, std::pair{centroid.y, c.centroidSide.y}}) {
    if (side == 0) {
      EXPECT_NEAR(value, 0, 0.5f);
    } else {
      EXPECT_GT(value * side, 1.f);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RadialFill,
    ::testing::Values(
        // A quarter turn from the bottom, clockwise, is the lower-left quarter; half a turn of a
        // half circle from the bottom edge is the left half.
        FillCase{Method::Radial360, 0, true, 0.25f, {-1, -1}},
        FillCase{Method::Radial360, 0, false, 0.25f, {1, -1}},
        FillCase{Method::Radial360, 2, true, 0.25f, {1, 1}},
        FillCase{Method::Radial360, 1, true, 0.5f, {0, -1}},
        FillCase{Method::Radial360, 3, true, 0.75f, {1, 1}},
        FillCase{Method::Radial360, 0, true, 1, {0, 0}},
        FillCase{Method::Radial180, 0, true, 0.5f, {-1, 0}},
        FillCase{Method::Radial180, 0, false, 0.5f, {1, 0}},
        FillCase{Method::Radial90, 0, true, 0.5f, {-1, 1}},
        FillCase{Method::Radial90, 2, false, 0.5f, {-1, 1}}));

TEST(ImageMesh, EmptyFillDrawsNothingAndTextureFollowsThePosition) {
  EXPECT_TRUE(
      ImageMesh::Filled(kArea, kWholeTexture, Method::Radial360, 0, true, 0).indices.empty());
  const ImageMesh mesh =
      ImageMesh::Filled(kArea, Rect(0.5f, 0.5f, 0.5f, 0.5f), Method::Radial360, 0, true, 0.3f);
  for (const auto& v : mesh.vertices) {
    // u grows with x across the sprite's part of the texture; v is counted down from the top.
    EXPECT_NEAR(v.uv.x, 0.5f + (v.position.x - kArea.x) / kArea.width * 0.5f, 1e-5f);
    EXPECT_NEAR(v.uv.y, 1 - (0.5f + (v.position.y - kArea.y) / kArea.height * 0.5f), 1e-5f);
  }
}

TEST(ImageMesh, LinearFillsCutFromTheirOrigin) {
  struct Case {
    Method method;
    int origin;
    Rect expected;
  } cases[] = {{Method::Horizontal, 0, Rect(-100, -50, 60, 100)},
               {Method::Horizontal, 1, Rect(40, -50, 60, 100)},
               {Method::Vertical, 0, Rect(-100, -50, 200, 30)},
               {Method::Vertical, 1, Rect(-100, 20, 200, 30)}};
  for (const Case& c : cases) {
    const ImageMesh mesh = ImageMesh::Filled(kArea, kWholeTexture, c.method, c.origin, true, 0.3f);
    ASSERT_EQ(mesh.vertices.size(), 4u);
    EXPECT_FLOAT_EQ(mesh.vertices[0].position.x, c.expected.xMin());
    EXPECT_FLOAT_EQ(mesh.vertices[0].position.y, c.expected.yMin());
    EXPECT_FLOAT_EQ(mesh.vertices[2].position.x, c.expected.xMax());
    EXPECT_FLOAT_EQ(mesh.vertices[2].position.y, c.expected.yMax());
  }
}

TEST(ImageMesh, SlicedKeepsItsBordersAndShrinksThemTogetherWhenTooLarge) {
  const ImageMesh wide =
      ImageMesh::Sliced(kArea, kWholeTexture, {10, 20, 30, 40}, {0.1f, 0.2f, 0.3f, 0.4f});
  EXPECT_EQ(wide.indices.size(), 9u * 6u);
  // The lower-left cell is exactly the left and bottom borders.
  EXPECT_FLOAT_EQ(wide.vertices[2].position.x, -90);
  EXPECT_FLOAT_EQ(wide.vertices[2].position.y, -30);
  EXPECT_FLOAT_EQ(Area(wide), 200 * 100);

  // Borders of 150 + 150 in a width of 200 become 100 + 100: the middle column is gone.
  const ImageMesh narrow =
      ImageMesh::Sliced(kArea, kWholeTexture, {150, 0, 150, 0}, {0.4f, 0, 0.4f, 0});
  EXPECT_FLOAT_EQ(narrow.vertices[2].position.x, 0);
  EXPECT_FLOAT_EQ(Area(narrow), 200 * 100);
}

TEST(ImageMesh, TiledRepeatsFromTheLowerLeftAndCutsTheLastTiles) {
  const ImageMesh mesh = ImageMesh::Tiled(kArea, kWholeTexture, {64, 64});
  EXPECT_EQ(mesh.indices.size(), 4u * 2u * 6u);  // 4 columns, 2 rows
  EXPECT_FLOAT_EQ(Area(mesh), 200 * 100);
  // The last column is 200 - 3 * 64 = 8 wide and shows that share of the texture.
  const auto& lastColumn = mesh.vertices[3 * 4 + 1];
  EXPECT_FLOAT_EQ(lastColumn.position.x, 100);
  EXPECT_NEAR(lastColumn.uv.x, 8.f / 64.f, 1e-5f);
}
}  // namespace
