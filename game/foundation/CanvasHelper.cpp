/*
 * Fits content to the safe area through anchors and watches the screen for changes. Each fitter
 * joins the static helpers list in Awake and fits itself once in Start. After that only the first
 * fitter in the list polls, comparing the screen with the shared last-seen values, so a change is
 * handled once and not once per fitter.
 */
#include "game/foundation/CanvasHelper.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/device/Application.h"

namespace {
Vector2 ScreenSize() {
  return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}
}  // namespace

void CanvasHelper::Awake() {
  const bool listed = std::any_of(helpers.begin(), helpers.end(),
                                  [this](const Ref<CanvasHelper>& h) { return h == this; });
  if (!listed) helpers.emplace_back(this);
  canvas = GetComponent<Canvas>();
  rectTransform = dynamic_cast<RectTransform*>(transform());
  auto* safeArea = dynamic_cast<RectTransform*>(transform()->Find("SafeArea"));
  safeAreaTransform = safeArea ? safeArea : rectTransform.get();
  // Only the first fitter seeds the shared values; a later one would overwrite them and could hide
  // a change not yet handled.
  if (!screenChangeVarsInitialized) {
    lastOrientation = Screen::orientation();
    lastResolution = ScreenSize();
    lastSafeArea = Screen::safeArea();
    screenChangeVarsInitialized = true;
  }
}

void CanvasHelper::Start() { ApplySafeArea(); }

void CanvasHelper::ApplySafeArea() {
  if (!safeAreaTransform) return;
  const Rect area = Screen::safeArea();
  // A fitter on an object without a canvas measures against the screen, which an overlay
  // canvas covers anyway.
  const Rect pixels = canvas ? canvas->pixelRect() : Rect(0, 0, ScreenSize().x, ScreenSize().y);
  // Guards the divisions below against a canvas with no size.
  if (pixels.width <= 0 || pixels.height <= 0) return;
  // Anchors are fractions of the canvas: an area at y 100, 1800 high, on a canvas 2000 high gives
  // 0.05 to 0.95.
  safeAreaTransform->SetAnchors(
      {area.x / pixels.width, area.y / pixels.height},
      {(area.x + area.width) / pixels.width, (area.y + area.height) / pixels.height});
  onApplyEnd.Invoke();
}

void CanvasHelper::Update() {
  // Dead entries go first, so that the front of the list is a live fitter and polling passes on
  // when the previous one is destroyed.
  std::erase_if(helpers, [](const Ref<CanvasHelper>& h) { return !h; });
  if (helpers.empty() || !(helpers.front() == this)) return;
  if (Application::isMobilePlatform()) {
    if (Screen::orientation() != lastOrientation) OrientationChanged();
    if (!(Screen::safeArea() == lastSafeArea)) {
      lastSafeArea = Screen::safeArea();
      // A fit may create or destroy fitters through its listeners; walk a copy.
      const std::vector<Ref<CanvasHelper>> fitters = helpers;
      for (const auto& h : fitters) {
        if (h) h->ApplySafeArea();
      }
    }
    return;
  }
  const Vector2 size = ScreenSize();
  if (!(size == lastResolution)) {
    lastResolution = size;
    // Set before the event, so listeners read the new value; a square window counts as portrait.
    isLandscape = size.x > size.y;
    onResolutionChange.Invoke();
  }
}

void CanvasHelper::OrientationChanged() {
  lastOrientation = Screen::orientation();
  lastResolution = ScreenSize();
  isLandscape = lastOrientation == ScreenOrientation::LandscapeLeft ||
                lastOrientation == ScreenOrientation::LandscapeRight;
  onOrientationChange.Invoke();
}

void CanvasHelper::OnDestroy() {
  std::erase_if(helpers, [this](const Ref<CanvasHelper>& h) { return !h || h == this; });
}

// Uses the first live fitter even if it has no RectTransform, which gives zero.
Vector2 CanvasHelper::GetCanvasSize() {
  for (const auto& h : helpers) {
    if (h) return h->rectTransform ? h->rectTransform->sizeDelta() : Vector2{};
  }
  return {};
}

Vector2 CanvasHelper::GetSafeAreaSize() {
  for (const auto& h : helpers) {
    if (h && h->safeAreaTransform) return h->safeAreaTransform->sizeDelta();
  }
  return GetCanvasSize();
}
