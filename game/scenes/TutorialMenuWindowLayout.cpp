/*
 * Puts the menu tutorial on a root that fills the window: the tutorial component, a cut-out over
 * the open-upgrades button and a hand. It reads the queue and the button's position at build time,
 * so changes to them afterwards do not reach the cut-out.
 */
#include "game/scenes/TutorialMenuWindowLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/meta/MenuComponents.h"
#include "game/meta/MetaController.h"
#include "game/scenes/CutoutLayout.h"
#include "game/scenes/ModalLayout.h"
#include "game/scenes/TutorialHandLayout.h"
#include "game/scenes/UiRects.h"
#include "game/tutorial/TutorialHand.h"
#include "game/tutorial/TutorialMenuWindow.h"

namespace {
// A little larger than the open-upgrades button, with its rounded corners.
constexpr Vector2 kMargin{50, 50};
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
  // Subtracting the root's position makes the place relative to the root, whichever parent the
  // button has. Without a button, place and size keep their default values, and the cut-out and
  // hand are still built.
  const Vector2 place = button ? Vector2(button->position() - root->position()) : Vector2{};
  const Vector2 size = button ? button->rect().size() + kMargin : Vector2{};
  tutorial->maskStep1 =
      CutoutLayout::Build("Mask Step 1", root, place, size, kit.UiSprite("rounded_white"), true)
          .hole;
  tutorial->hand = TutorialHandLayout::Build("Hand", root);
  return tutorial;
}
