#include "game/scenes/TutorialMenuWindowLayout.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Material.h"
#include "engine/ui/RectTransform.h"
#include "game/meta/MenuComponents.h"
#include "game/meta/MetaController.h"
#include "game/scenes/ModalLayout.h"
#include "game/scenes/TutorialHandLayout.h"
#include "game/scenes/UiRects.h"
#include "game/tutorial/TutorialHand.h"
#include "game/tutorial/TutorialMenuWindow.h"

namespace {
// A little larger than the open-upgrades button, with its rounded corners.
constexpr Vector2 kMargin{50, 50};
// Larger than any screen, however far the mask is stretched or wherever it is.
constexpr Vector2 kCoverSize{5000, 5000};
}  // namespace

TutorialMenuWindow* TutorialMenuWindowLayout::Build(RectTransform* window,
                                                    const MenuComponents& components,
                                                    MetaController* meta) {
  const ModalLayout kit;
  RectTransform* root = UiRects::Stretched("Tutorial Menu", window);
  auto* tutorial = root->gameObject()->AddComponent<TutorialMenuWindow>();
  tutorial->QuestQueue = meta ? meta->_queue : Ref<QuestQueue>{};

  const auto* button =
      components.openMetaButton
          ? static_cast<const RectTransform*>(components.openMetaButton->transform())
          : nullptr;
  const Vector2 place = button ? Vector2(button->position() - root->position()) : Vector2{};
  const Vector2 size = button ? button->rect().size() + kMargin : Vector2{};
  RectTransform* hole = UiRects::Centred("Mask Step 1", root, place, size);
  auto* holeImage = hole->gameObject()->AddComponent<Image>();
  holeImage->SetSprite(kit.UiSprite("rounded_white"));
  holeImage->type = Image::Type::Sliced;
  holeImage->raycastTarget = false;
  hole->gameObject()->AddComponent<Mask>()->showMaskGraphic = false;
  tutorial->maskStep1 = holeImage;

  RectTransform* cover = UiRects::Centred("Fade", hole, {}, kCoverSize);
  auto* fade = cover->gameObject()->AddComponent<Image>();
  fade->color = ModalLayout::kShroudColor;
  fade->raycastTarget = false;
  // Drawn outside the cut-out only.
  fade->material = std::make_shared<Material>(*Material::defaultUI());
  fade->material->SetInt("_StencilComp", static_cast<int>(CompareFunction::NotEqual));
  hole->gameObject()->SetActive(false);

  tutorial->hand = TutorialHandLayout::Build("Hand", root);
  return tutorial;
}
