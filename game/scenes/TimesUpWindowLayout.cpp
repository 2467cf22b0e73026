/*
 * Builds the out-of-lives dialog and gives its window the timings, captions and animations it runs
 * itself. The two buttons call back into the window, which also holds the restart button and its
 * text for the delayed appearance. Two scaling animations sit on the same object: a starter
 * component plays one on the panel, and the window plays the other on the reward button.
 */
#include "game/scenes/TimesUpWindowLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/ScalingByCurve.h"
#include "game/foundation/ScalingStarter.h"
#include "game/scenes/ModalLayout.h"
#include "game/scenes/UiRects.h"
#include "game/windows/TimesUpWindow.h"

using Moravine::Animations::ScalingByCurve;

TimesUpWindow* TimesUpWindowLayout::Build(Transform* canvas) {
  const ModalLayout kit;
  RectTransform* rect = UiRects::Stretched("TimesUpWindow", canvas);
  GameObject* object = rect->gameObject();
  // Hidden while it is put together, so that its labels translate once their ids are set.
  object->SetActive(false);
  auto* window = object->AddComponent<TimesUpWindow>();
  window->showRestartBtnDelay = 2.0f;
  window->opacityDelaySpeed = 0.5f;

  ModalLayout::Backdrop(rect);
  RectTransform* panel = kit.Panel(rect, {900, 1120});
  ModalLayout::Label(panel, "times_up_title", {0, 440}, {760, 120}, 80);
  RectTransform* heart = UiRects::Centred("Broken Heart", panel, {0, 230}, {240, 220});
  heart->gameObject()->AddComponent<Image>()->SetSprite(kit.UiSprite("heart_broken"));
  ModalLayout::Label(panel, "times_up_text", {0, 20}, {760, 200}, 52);

  const Ref<TimesUpWindow> ref(window);
  // An empty parent holds the reward button and its badge, so scaling this one rectangle pulses
  // both together.
  RectTransform* getParent = UiRects::Centred("Get Life", panel, {0, -190}, {640, 160});
  // The reward button's caption carries a number, so the window writes it at every show.
  Button* get = kit.CaptionButton(getParent, "button_primary", "", {}, {640, 160}, [ref] {
    if (ref) ref->OnButton60SecClicked();
  });
  window->tmpGetSeconds = get->GetComponentInChildren<Text>(true);
  // The badge hangs over the button's upper right corner: 290 + 52 = 342 passes the edge at 320,
  // and 60 + 52 = 112 passes the one at 80.
  RectTransform* badge = UiRects::Centred("Video", getParent, {290, 60}, {104, 104});
  badge->gameObject()->AddComponent<Image>()->SetSprite(kit.UiSprite("icon_video"));
  window->getBtnParent = getParent;
  // The object carries two components of this type, so each is handed over by reference; a lookup
  // by type could return the wrong one.
  auto* pulse = object->AddComponent<ScalingByCurve>();
  pulse->curve = AnimationCurve{{0, 0.8f}, {0.25f, 1.08f}, {0.45f, 1}};
  window->getBtnAnimation = pulse;

  Button* restart =
      kit.CaptionButton(panel, "button_secondary", "button_restart", {0, -380}, {560, 140}, [ref] {
        if (ref) ref->OnButtonRestartClicked();
      });
  // Button and caption are both kept, because the two have to fade in together.
  window->restartBtn = restart;
  window->restartTxt = restart->GetComponentInChildren<Text>(true);

  auto* popIn = object->AddComponent<ScalingByCurve>();
  // The panel opens at 0.6 of its size, overshoots to 1.06 and settles at 1 after 0.3, so it ends
  // undistorted.
  popIn->curve = AnimationCurve{{0, 0.6f}, {0.18f, 1.06f}, {0.3f, 1}};
  auto* starter = object->AddComponent<ScalingStarter>();
  starter->scalingAnimation = popIn;
  starter->target = panel;
  return window;
}
