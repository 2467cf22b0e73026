/*
 * Turns pinches, the mouse wheel and drags into one shared scale and position change for all
 * target pictures. Update does nothing while input is blocked; otherwise it sends pinch and wheel
 * amounts to Zoom and drags to Pan, with canZoom, canMove and _touchStart carrying the gesture
 * from frame to frame. Zoom and the ZoomTowards routine both finish in CalculateZoomValue, which
 * derives the percentage and the labels from the first picture's scale.
 */
#include "game/gameplay/UIZoomImage.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/input/Input.h"
#include "engine/text/Math.h"
#include "engine/time/Time.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/GameSettings.h"
#include "game/gameplay/DifferencesLevel.h"
#include "game/gameplay/ZoomPercents.h"
#include "game/windows/QuitWindow.h"
#include "game/windows/SettingsWindow.h"
#include "game/windows/TimesUpWindow.h"

namespace {
// A squared distance: 1e-10 means the scales lie within 0.00001 of each other.
constexpr float kReachedScaleSqr = 1e-10f;
// What one notch of the mouse wheel asks of the zoom, as a pinch's spread does; at 60 frames a
// second it zooms in by a tenth.
constexpr float kWheelZoomPerNotch = 0.5f;

// Falls back to the struct's defaults when there is no settings instance, so callers need no null
// check.
ZoomParametres Parametres() {
  const auto settings = GameSettings::Instance();
  return settings ? settings->zoomParametres : ZoomParametres{};
}

Vector3 PointerWorldPoint() { return Camera::main()->ScreenToWorldPoint(Input::mousePosition()); }
}  // namespace

UIZoomImage* UIZoomImage::Instance() {
  if (!_instance) _instance = FindObjectOfType<UIZoomImage>(true);
  return _instance.get();
}

void UIZoomImage::Init(ZoomPercents* percents, const std::vector<Ref<Text>>& labels,
                       DifferencesLevel* level) {
  const ZoomParametres zoom = Parametres();
  maxZoom = level->IsHardLvl() ? zoom.hardLevelsMaxZoom : zoom.maxZoom;
  textMeshes = labels;
  zoomPercents = percents;
  // The labels start hidden; CalculateZoomValue shows them once the rounded zoom passes 100.
  if (zoomPercents) zoomPercents->gameObject()->SetActive(false);
}

void UIZoomImage::ZoomPossibilityBlock(bool value) {
  _blockedByFlow = value;
  RefreshBlock();
}

void UIZoomImage::WindowActivity(size_t window, bool shown) {
  _windowsShown[window] = shown;
  RefreshBlock();
}

void UIZoomImage::RefreshBlock() {
  // Rebuilt from every source each time, so a window that closes cannot release the block the
  // level flow still holds, nor the other way round.
  isInputsBlocked = _blockedByFlow;
  for (bool shown : _windowsShown) isInputsBlocked = isInputsBlocked || shown;
}

void UIZoomImage::OnEnable() {
  auto blockFor = [this](size_t window) {
    return [this, window](bool shown) { WindowActivity(window, shown); };
  };
  // Clearing first keeps a repeated enable from subscribing twice. The numbers 0, 1 and 2 below
  // are the windows' slots in _windowsShown.
  _windowConnections.clear();
  _windowConnections.emplace_back(TimesUpWindow::onTimesUpWindowActivity.Subscribe(blockFor(0)));
  _windowConnections.emplace_back(
      SettingsWindow::onSettingsWindowWindowActivity.Subscribe(blockFor(1)));
  _windowConnections.emplace_back(QuitWindow::onQuitWindowActivity.Subscribe(blockFor(2)));
}

void UIZoomImage::OnDisable() { _windowConnections.clear(); }

void UIZoomImage::Update() {
  if (isInputsBlocked) return;
  if (Input::touchCount() == 2) {
    // A pinch suspends panning until the pointer is released or a single finger remains.
    canMove = false;
    const Touch first = Input::GetTouch(0);
    const Touch second = Input::GetTouch(1);
    const float now = (first.position - second.position).magnitude();
    // Taking away each finger's delta gives last frame's positions. Fingers 300 apart now and 280
    // before ask for 20 * pinchSpeed; closing fingers give a negative amount and zoom out.
    const float before =
        ((first.position - first.deltaPosition) - (second.position - second.deltaPosition))
            .magnitude();
    Zoom((now - before) * Parametres().pinchSpeed);
  }
  // The desktop's mouse wheel over either picture zooms them both, as a pinch does.
  const float wheel = Input::mouseScrollDelta().y;
  if (wheel != 0 && Input::touchCount() < 2 && IsPointerOverPictures()) {
    Zoom(wheel * kWheelZoomPerNotch);
  }

  // On a touch screen the primary pointer follows the first finger.
  const Vector3 pointer = PointerWorldPoint();
  if (Input::GetMouseButtonDown(0)) {
    canZoom = false;
    // The press only records its point, so the first Pan measures from here and not from where an
    // earlier touch ended.
    _touchStart = pointer;
  } else if (Input::GetMouseButton(0)) {
    if (!canZoom && canMove) Pan(pointer);
    // The start follows the pointer, which makes Pan's delta the movement since the last frame
    // instead of since the press.
    _touchStart = pointer;
  } else if (Input::GetMouseButtonUp(0)) {
    canZoom = true;
    canMove = true;
    _touchStart = pointer;
  }

  // Panning resumes from the remaining finger's point, so lifting one finger of a pinch does not
  // make the pictures jump.
  if (Input::touchCount() == 1) {
    canZoom = false;
    canMove = true;
    _touchStart = pointer;
  }
}

bool UIZoomImage::IsPointerOverPictures() const {
  const Vector2 pointer = Input::mousePosition();
  for (const auto& target : targetTransforms) {
    // Each target is the content of its picture's viewport.
    const auto* viewport = target ? dynamic_cast<const RectTransform*>(target->parent()) : nullptr;
    if (viewport && viewport->ScreenRect().Contains(pointer)) return true;
  }
  return false;
}

void UIZoomImage::Pan(Vector3 pointer) {
  const ZoomParametres zoom = Parametres();
  // Points against the drag, and subtracting it below moves the picture with the finger: a pointer
  // 10 units to the right gives -10, which shifts the picture right by 10 * moveTreshHold * step.
  const Vector3 delta = _touchStart - pointer;
  const float step = Mathf::Clamp01(zoom.moveSpeed * Time::deltaTime);
  for (const auto& target : targetTransforms) {
    if (!target) continue;
    const Vector3 p = target->position();
    target->SetPosition(p + ((p - delta * zoom.moveTreshHold) - p) * step);
  }
}

void UIZoomImage::Zoom(float scrollValue) {
  const ZoomParametres zoom = Parametres();
  // Clamped to 1 so that a long frame lands on the goal instead of overshooting it.
  const float step = Mathf::Clamp01(zoom.zoomSpeed * Time::deltaTime);
  for (const auto& target : targetTransforms) {
    if (!target) continue;
    const Vector3 s = target->localScale;
    // The inner max keeps the clamp's range in order when maxZoom lies below minZoom.
    const float goal =
        Mathf::Clamp(s.x + scrollValue, zoom.minZoom, std::max(zoom.minZoom, maxZoom));
    // Covers a share of the way each frame: from scale 1 with a goal of 1.5 and a step of 0.2 it
    // becomes 1.1.
    target->localScale = {s.x + (goal - s.x) * step, s.y + (goal - s.y) * step, s.z};
  }
  CalculateZoomValue();
}

Routine UIZoomImage::ZoomRoutine(float targetScaleValue) {
  return ZoomTowards(Ref<UIZoomImage>(this), targetScaleValue);
}

// Static over a handle: the routine runs on another component, which may outlive this level.
Routine UIZoomImage::ZoomTowards(Ref<UIZoomImage> zoom, float targetScaleValue) {
  if (!zoom || zoom->targetTransforms.empty()) co_return;
  const Vector3 target{targetScaleValue, targetScaleValue, zoom->transform()->localScale.z};
  const float speed = Parametres().forceZoomSpeed;
  // Tested again after every awaited frame, because the component or its first target may have
  // been destroyed in between.
  while (zoom && zoom->targetTransforms[0]) {
    if ((zoom->targetTransforms[0]->localScale - target).sqrMagnitude() < kReachedScaleSqr)
      co_return;
    const float step = Mathf::Clamp01(speed * Time::deltaTime);
    for (const auto& t : zoom->targetTransforms) {
      if (t) t->localScale = Vector3::Lerp(t->localScale, target, step);
    }
    zoom->CalculateZoomValue();
    co_await WaitFrame{};
  }
}

void UIZoomImage::CalculateZoomValue() {
  if (textMeshes.empty() || targetTransforms.empty() || !targetTransforms[0]) return;
  // Rounded before any comparison, so a scale of 1.004 counts as 100 and keeps the labels hidden,
  // while 1.01 gives 101 and shows them.
  currentZoomPercentage =
      static_cast<float>(Math::Round(targetTransforms[0]->localScale.x * 100.0));
  for (const auto& label : textMeshes) {
    if (label) label->SetText(std::to_string(static_cast<int>(currentZoomPercentage)) + " %");
  }
  if (zoomPercents) zoomPercents->gameObject()->SetActive(currentZoomPercentage > 100);
}
