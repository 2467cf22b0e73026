/*
 * Builds a full-screen dimming with a hole by means of the stencil buffer: the hole's image marks
 * its shape, and the oversized child draws and takes taps only where that mark is absent.
 * Activating the hole shows both.
 */
#include "game/scenes/CutoutLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Material.h"
#include "engine/ui/RectTransform.h"
#include "game/scenes/ModalLayout.h"
#include "game/scenes/UiRects.h"

namespace {
// Larger than any screen, however far the hole is stretched and wherever it is.
constexpr Vector2 kCoverSize{5000, 5000};
}  // namespace

Cutout CutoutLayout::Build(const std::string& name, Transform* parent, Vector2 position,
                           Vector2 size, std::shared_ptr<Sprite> shape, bool sliced) {
  RectTransform* holeRect = UiRects::Centred(name, parent, position, size);
  auto* hole = holeRect->gameObject()->AddComponent<Image>();
  hole->SetSprite(std::move(shape));
  if (sliced) hole->type = Image::Type::Sliced;
  hole->raycastTarget = false;
  // The shape is still written to the stencil but not drawn, so the hole stays clear.
  holeRect->gameObject()->AddComponent<Mask>()->showMaskGraphic = false;

  RectTransform* coverRect = UiRects::Centred("Dimming", holeRect, {}, kCoverSize);
  auto* dimming = coverRect->gameObject()->AddComponent<Image>();
  dimming->color = ModalLayout::kShroudColor;
  // Hit like it is drawn: only outside the hole.
  dimming->raycastTarget = true;
  // Works on a copy, because changing the shared default material would invert the stencil test
  // for other UI images too.
  dimming->material = std::make_shared<Material>(*Material::defaultUI());
  dimming->material->SetInt("_StencilComp", static_cast<int>(CompareFunction::NotEqual));
  holeRect->gameObject()->SetActive(false);
  return {hole, dimming};
}
