/*
 * Builds a row of marks under its own transform and opens them through a queue of promises.
 * BindCheckmark puts a free mark at the back of the queue and ActivateBindedCheckmark opens the
 * one at the front, so an arrival has an effect only after an earlier promise.
 */
#include "game/gameplay/DifferencesUI.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "game/foundation/GameSettings.h"
#include "game/gameplay/DifferenceCheckmark.h"
#include "game/gameplay/DifferencesLevel.h"

namespace {
// The scale follows the exact amount: 15 and 12 read theirs from the settings, while 13 or 10
// gives 1.
float CheckmarkScale(int amount) {
  const auto settings = GameSettings::Instance();
  const HardLevelsParametres hard =
      settings ? settings->hardLevelsParametres : HardLevelsParametres{};
  if (amount == 15) return hard.checkmarkScaleFor15Differences;
  if (amount == 12) return hard.checkmarkScaleFor12Differences;
  return 1;
}
}  // namespace

void DifferencesUI::CreatePool(DifferencesLevel* level) {
  // The old marks go first, so a second level does not add its row to that of the first.
  for (const auto& checkmark : differenceCheckmarks) {
    if (checkmark) Destroy(checkmark->gameObject());
  }
  differenceCheckmarks.clear();
  poolAmount = level->totalDifferences;
  const float s = CheckmarkScale(poolAmount);
  for (int i = 0; i < poolAmount; ++i) {
    GameObject* copy = Instantiate(differenceCheckmarkTemplate, transform());
    auto* checkmark = copy ? copy->GetComponent<DifferenceCheckmark>() : nullptr;
    if (!checkmark) {
      // A bad template ends the loop at once, leaving the row shorter than poolAmount.
      Debug::LogError("The checkmark template makes no checkmark");
      return;
    }
    copy->name = Format("DifferenceCheckmark [{0}]", i);
    copy->transform()->localScale = {s, s, s};
    copy->SetActive(true);
    differenceCheckmarks.emplace_back(checkmark);
  }
}

void DifferencesUI::ResetCheckmarks() {
  for (const auto& checkmark : differenceCheckmarks) {
    if (checkmark) checkmark->Deactivate();
  }
}

DifferenceCheckmark* DifferencesUI::BindCheckmark() {
  if (!_bindedCheckmarks)
    _bindedCheckmarks = std::make_unique<std::deque<Ref<DifferenceCheckmark>>>();
  for (const auto& checkmark : differenceCheckmarks) {
    if (!checkmark || checkmark->IsActivated()) continue;
    // A promised mark is still closed, so the queue is checked too: with mark 0 open and mark 1
    // queued, the call returns mark 2.
    if (std::find(_bindedCheckmarks->begin(), _bindedCheckmarks->end(), checkmark) !=
        _bindedCheckmarks->end())
      continue;
    _bindedCheckmarks->push_back(checkmark);
    return checkmark.get();
  }
  // Every mark is open or promised.
  return nullptr;
}

void DifferencesUI::ActivateBindedCheckmark() {
  if (!_bindedCheckmarks || _bindedCheckmarks->empty()) return;
  const Ref<DifferenceCheckmark> checkmark = _bindedCheckmarks->front();
  _bindedCheckmarks->pop_front();
  if (checkmark) checkmark->Activate(true);
}
