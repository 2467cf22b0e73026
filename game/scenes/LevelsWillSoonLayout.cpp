/*
 * Builds the coming-soon modal directly on the object of the rectangle it is given, so showing or
 * hiding the modal shows or hides that whole object. The object is left inactive, and the caller
 * has to activate it.
 */
#include "game/scenes/LevelsWillSoonLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/ScalingByCurve.h"
#include "game/foundation/ScalingStarter.h"
#include "game/gameplay/LevelsWillSoon.h"
#include "game/scenes/ModalLayout.h"
#include "game/scenes/UiRects.h"

using Moravine::Animations::ScalingByCurve;

LevelsWillSoon* LevelsWillSoonLayout::Build(RectTransform* picturesArea) {
  const ModalLayout kit;
  GameObject* object = picturesArea->gameObject();
  // Hidden while it is put together, so that its labels translate once their ids are set.
  object->SetActive(false);
  auto* soon = object->AddComponent<LevelsWillSoon>();

  ModalLayout::Backdrop(picturesArea);
  RectTransform* panel = kit.Panel(picturesArea, {900, 1060});
  RectTransform* star = UiRects::Centred("Star", panel, {0, 300}, {300, 300});
  auto* starImage = star->gameObject()->AddComponent<Image>();
  starImage->SetSprite(kit.UiSprite("star_big"));
  starImage->raycastTarget = false;
  ModalLayout::Label(panel, "levels_soon_title", {0, 80}, {760, 120}, 80);
  ModalLayout::Label(panel, "levels_soon_text", {0, -110}, {760, 240}, 52);
  // The button's handler outlives this call, so it holds a Ref and tests it before use.
  const Ref<LevelsWillSoon> ref(soon);
  kit.CaptionButton(panel, "button_primary", "button_continue", {0, -370}, {620, 160}, [ref] {
    if (ref) ref->OnContinueButtonClicked();
  });

  auto* popIn = object->AddComponent<ScalingByCurve>();
  // The panel grows from 0.6 of its size to 1.06 at 0.18, then settles at 1 by 0.3.
  popIn->curve = AnimationCurve{{0, 0.6f}, {0.18f, 1.06f}, {0.3f, 1}};
  auto* starter = object->AddComponent<ScalingStarter>();
  starter->scalingAnimation = popIn;
  // The starter sits on the whole area but scales only the panel, leaving the backdrop at full
  // size.
  starter->target = panel;
  return soon;
}
