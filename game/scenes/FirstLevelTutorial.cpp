#include "game/scenes/FirstLevelTutorial.h"

#include <cstddef>

#include "engine/core/GameObject.h"
#include "game/gameplay/DifferencesLevel.h"
#include "game/tutorial/Tutorial.h"

namespace {
// The pairs of the first level that the script shows, in order. The fourth is found in the zoomed
// picture, so it is the one nearest the middle, which stays in view at any zoom. Pair 5 is the
// hint's; the two pairs left over are the player's own.
constexpr size_t kScriptPairs[] = {2, 3, 4, 0};
}  // namespace

void FirstLevelTutorial::Add(DifferencesLevel* level) {
  auto* tutorial = level->gameObject()->AddComponent<Tutorial>();
  tutorial->level = level;
  tutorial->timer = level->components.Timer;
  tutorial->zoom = level->components.UiZoomImage;
  const auto& up = level->components.upTriggers;
  Ref<DifferenceTrigger>* slots[] = {&tutorial->firstTrigger, &tutorial->secondTrigger,
                                     &tutorial->thirdTrigger, &tutorial->fourthTrigger};
  for (size_t i = 0; i < std::size(slots); ++i) {
    if (kScriptPairs[i] < up.size()) *slots[i] = up[kScriptPairs[i]];
  }
  tutorial->handScalingValue = {1.18f, 1.18f, 1};
  tutorial->handScalingTime = 0.45f;
  tutorial->zoomHandsScalingInterval = 0.7f;
  tutorial->skipContinueBtnStep = false;
  // Five pairs are found when the finale starts: their marks light up, the rest only pop.
  tutorial->defaultIntervalIndexes = 5;
  tutorial->defaultCheckmarksInterval = 0.3f;
  tutorial->fastCheckmarksInterval = 0.15f;
}
