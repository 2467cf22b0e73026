#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/CanvasGroup.h"

// Fades a canvas group's alpha linearly over fadeDuration and switches its input at the end, so
// a panel fading in takes no taps until it is in, and one fading out takes them until it is out.
// Disabling the fader stops its fade and restores the group as it was on the first frame.
class UIFader : public Component {
 public:
  Ref<CanvasGroup> canvasGroup;
  float fadeDuration = 1;
  float defaultAlpha = 1;
  bool defaultInteractable = true;
  bool defaultBlocksRaycasts = true;

  void FadeIn();
  void FadeOut();
  void StartFade(float targetAlpha, bool interactable, bool blocksRaycasts);
  void ResetToDefault();
  void SaveDefaultState();

  void Start() override;
  void OnDisable() override;

 private:
  Routine Fade(float targetAlpha, bool interactable, bool blocksRaycasts);

  RoutineHandle _fade;
  // Nothing is restored before a state was saved: a fader switched off before its first frame
  // leaves its group as the template set it.
  bool _defaultSaved = false;
};
