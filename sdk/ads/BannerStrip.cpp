#include "sdk/ads/BannerStrip.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sdk/ads/AdOverlay.h"
#include "sdk/common/PlacedRect.h"

namespace {
constexpr Color kStrip{0.97f, 0.97f, 0.95f, 1};
constexpr Color kInk{0.2f, 0.22f, 0.3f, 1};
// A phone of 411 device units across shows the 320-unit banner 840 canvas pixels wide.
constexpr float kPixelsPerUnit = 1080.f / 411.f;
}  // namespace

BannerStrip* BannerStrip::Create(bool tablet) {
  const Vector2 units = tablet ? Vector2{728, 90} : Vector2{320, 50};
  // A tablet's wider screen fits the wider banner: it spans most of the width.
  const float scale = tablet ? 1000.f / 728.f : kPixelsPerUnit;
  const Vector2 size{units.x * scale, units.y * scale};
  RectTransform* rect =
      PlacedRect::Place("Banner", AdOverlay::Canvas(), {0.5f, 0}, {0.5f, 0}, {0, size.y / 2}, size);
  auto* strip = rect->gameObject()->AddComponent<BannerStrip>();
  auto* back = rect->gameObject()->AddComponent<Image>();
  back->color = kStrip;
  back->raycastTarget = false;
  AdOverlay::Label("Banner Text", rect, {0, 0}, {size.x - 40, size.y - 16}, size.y * 0.42f, kInk)
      ->SetText("Ad \xC2\xB7 Brightwater Puzzles");
  return strip;
}
