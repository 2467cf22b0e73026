#include "game/gameplay/UIZoomImage.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/text/Math.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "game/foundation/GameSettings.h"
#include "game/gameplay/DifferencesLevel.h"
#include "game/gameplay/ZoomPercents.h"

namespace {
constexpr float kReachedScaleSqr = 1e-10f;
}

UIZoomImage* UIZoomImage::Instance() {
  if (!_instance) _instance = FindObjectOfType<UIZoomImage>(true);
  return _instance.get();
}

void UIZoomImage::Init(ZoomPercents* percents, const std::vector<Ref<Text>>& labels,
                       DifferencesLevel* level) {
  if (auto settings = GameSettings::Instance()) {
    maxZoom = level->IsHardLvl() ? settings->zoomParametres.hardLevelsMaxZoom
                                 : settings->zoomParametres.maxZoom;
  }
  textMeshes = labels;
  zoomPercents = percents;
  if (zoomPercents) zoomPercents->gameObject()->SetActive(false);
}

Routine UIZoomImage::ZoomRoutine(float targetScaleValue) {
  return ZoomTowards(Ref<UIZoomImage>(this), targetScaleValue);
}

// Static over a handle: the routine runs on another component, which may outlive this level.
Routine UIZoomImage::ZoomTowards(Ref<UIZoomImage> zoom, float targetScaleValue) {
  if (!zoom || zoom->targetTransforms.empty()) co_return;
  const Vector3 target{targetScaleValue, targetScaleValue, zoom->transform()->localScale.z};
  const auto settings = GameSettings::Instance();
  const float speed = settings ? settings->zoomParametres.forceZoomSpeed : 0;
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
  currentZoomPercentage =
      static_cast<float>(Math::Round(targetTransforms[0]->localScale.x * 100.0));
  for (const auto& label : textMeshes) {
    if (label) label->SetText(std::to_string(static_cast<int>(currentZoomPercentage)) + " %");
  }
  if (zoomPercents) zoomPercents->gameObject()->SetActive(currentZoomPercentage > 100);
}
