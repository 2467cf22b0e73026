/*
 * Makes a small rectangle that serves as the hand's pivot, hangs the picture under it and leaves
 * the whole hand inactive, so a tutorial must activate it before it can be seen.
 */
#include "game/scenes/TutorialHandLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/scenes/TutorialSprites.h"
#include "game/scenes/UiRects.h"
#include "game/tutorial/TutorialHand.h"

TutorialHand* TutorialHandLayout::Build(const std::string& name, Transform* parent) {
  RectTransform* rect = UiRects::Centred(name, parent, {}, {10, 10});
  auto* hand = rect->gameObject()->AddComponent<TutorialHand>();
  hand->handImage = TutorialSprites().Picture("Hand Image", "hand_point", rect);
  rect->gameObject()->SetActive(false);
  return hand;
}
