#include "game/gameplay/LevelCompleteAnimator.h"

#include <algorithm>
#include <vector>

#include "game/foundation/AudioSettings.h"
#include "game/foundation/VibrationManager.h"
#include "game/gameplay/DifferenceCheckmark.h"
#include "game/gameplay/DifferencesUI.h"
#include "game/gameplay/FindCircle.h"
#include "game/gameplay/FindCirclesPool.h"

namespace {
bool VibratesAt(int step, int interval) {
  // An interval of 0 would divide by zero: it vibrates at the first step only.
  if (interval == 0) return step == 0;
  return step % interval == 0;
}
}  // namespace

void LevelCompleteAnimator::Activate() { StartCoroutine(Sweep()); }

Routine LevelCompleteAnimator::Sweep() {
  // Taken now: a level loaded before the sweep ends makes new marks that are not this level's.
  std::vector<Ref<DifferenceCheckmark>> checkmarks;
  if (DifferencesUI) checkmarks = DifferencesUI->DifferencesCheckmarks();
  std::vector<Ref<FindCircle>> circles;
  if (findCirclesPool) circles = findCirclesPool->Pool();
  std::stable_sort(circles.begin(), circles.end(), [](const auto& a, const auto& b) {
    const float ax = a ? a->transform()->position().x : 0;
    const float bx = b ? b->transform()->position().x : 0;
    return ax < bx;
  });

  co_await WaitSeconds{delayTime};
  AudioSettings::Instance()->PlaySound(SoundTypes::WinCheckmarksAnimation);

  for (size_t i = 0; i < checkmarks.size(); ++i) {
    if (checkmarks[i]) checkmarks[i]->Activate(false);
    if (VibratesAt(static_cast<int>(i), vibrationActivateInterval))
      VibrationManager::Vibrate(VibratePower::Meduim);
    for (size_t c : {2 * i, 2 * i + 1}) {
      if (c < circles.size() && circles[c]) circles[c]->ForceAnimate();
    }
    co_await WaitSeconds{checkmarksActivateInterval};
  }
}
