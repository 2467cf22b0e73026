/*
 * Runs one fade at a time on a canvas group. Every fade goes through StartFade, which stops the
 * one before and starts a routine from whatever alpha the group has then, so reversing halfway
 * does not jump. The saved defaults are taken in Start and put back by ResetToDefault, which also
 * runs on disable.
 */
#include "game/foundation/UIFader.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/time/Time.h"

void UIFader::Start() {
  // A group wired in the template wins; the lookup on this object is only the fallback.
  if (!canvasGroup) canvasGroup = GetComponent<CanvasGroup>();
  SaveDefaultState();
}

void UIFader::OnDisable() { ResetToDefault(); }

void UIFader::FadeIn() { StartFade(1, true, true); }

void UIFader::FadeOut() { StartFade(0, false, false); }

void UIFader::StartFade(float targetAlpha, bool interactable, bool blocksRaycasts) {
  StopCoroutine(_fade);
  if (!canvasGroup) {
    Debug::LogError("UIFader on '" + gameObject()->name + "' has no canvas group to fade");
    return;
  }
  _fade = StartCoroutine(Fade(targetAlpha, interactable, blocksRaycasts));
}

void UIFader::ResetToDefault() {
  StopCoroutine(_fade);
  if (!canvasGroup || !_defaultSaved) return;
  canvasGroup->alpha = defaultAlpha;
  canvasGroup->interactable = defaultInteractable;
  canvasGroup->blocksRaycasts = defaultBlocksRaycasts;
}

void UIFader::SaveDefaultState() {
  if (!canvasGroup) return;
  _defaultSaved = true;
  defaultAlpha = canvasGroup->alpha;
  defaultInteractable = canvasGroup->interactable;
  defaultBlocksRaycasts = canvasGroup->blocksRaycasts;
}

// Hosted on the fader, so it stops with it; the group may still go first.
Routine UIFader::Fade(float targetAlpha, bool interactable, bool blocksRaycasts) {
  const float start = canvasGroup->alpha;
  float t = 0;
  while (canvasGroup) {
    // Tested before t advances, so the input switches one frame after the alpha reaches its
    // target. With a fadeDuration of 0 the end state is set at once and the division below is not
    // reached.
    if (t >= fadeDuration) {
      canvasGroup->alpha = targetAlpha;
      canvasGroup->interactable = interactable;
      canvasGroup->blocksRaycasts = blocksRaycasts;
      co_return;
    }
    t += Time::deltaTime;
    canvasGroup->alpha = Mathf::LerpUnclamped(start, targetAlpha, Mathf::Clamp01(t / fadeDuration));
    co_await WaitFrame{};
  }
}
