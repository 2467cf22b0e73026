#include "game/scenes/QuitWindowLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/ImageColorLerp.h"
#include "game/foundation/ScalingByCurve.h"
#include "game/foundation/ScalingStarter.h"
#include "game/scenes/ModalLayout.h"
#include "game/scenes/UiRects.h"
#include "game/windows/BackKeyListener.h"
#include "game/windows/QuitWindow.h"

using Moravine::Animations::ScalingByCurve;

QuitWindow* QuitWindowLayout::Build(Transform* canvas) {
  const ModalLayout kit;
  RectTransform* rect = UiRects::Stretched("QuitWindow", canvas);
  GameObject* object = rect->gameObject();
  // Hidden while it is put together, so that its labels translate once their ids are set.
  object->SetActive(false);
  auto* window = object->AddComponent<QuitWindow>();

  Image* backdrop = ModalLayout::Backdrop(rect, Color::clear());
  auto* shroud = backdrop->gameObject()->AddComponent<ImageColorLerp>();
  shroud->targetImage = backdrop;
  shroud->startColor = Color::clear();
  shroud->endColor = ModalLayout::kShroudColor;
  shroud->lerpDuration = 0.25f;
  window->shraudLerp = shroud;

  RectTransform* panel = kit.Panel(rect, {900, 860});
  window->content = panel->gameObject();
  ModalLayout::Label(panel, "quit_title", {0, 300}, {760, 120}, 76);
  ModalLayout::Label(panel, "quit_text", {0, 110}, {760, 240}, 54);
  const Ref<QuitWindow> ref(window);
  kit.CaptionButton(panel, "button_primary", "button_continue", {0, -110}, {620, 150}, [ref] {
    if (ref) ref->OnContinueButtonClicked();
  });
  kit.CaptionButton(panel, "button_secondary", "button_quit", {0, -290}, {620, 150}, [ref] {
    if (ref) ref->OnQuitButtonClicked();
  });

  auto* popIn = object->AddComponent<ScalingByCurve>();
  popIn->curve = AnimationCurve{{0, 0.6f}, {0.18f, 1.06f}, {0.3f, 1}};
  auto* starter = object->AddComponent<ScalingStarter>();
  starter->scalingAnimation = popIn;
  starter->target = panel;
  auto* shrink = object->AddComponent<ScalingByCurve>();
  shrink->curve = AnimationCurve::EaseInOut(0, 1, 0.2f, 0);
  window->scalingDownAnimation = shrink;

  GameObject::Create("Back Key")->AddComponent<BackKeyListener>();
  return window;
}
