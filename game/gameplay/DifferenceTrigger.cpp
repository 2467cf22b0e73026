/*
 * Supplies the pair's rules to BaseTrigger::Complete. That method asks CompleteCondition, marks
 * both sides complete, raises onComplete for the level and then calls OnComplete here for the
 * pair's event, sound and vibration.
 */
#include "game/gameplay/DifferenceTrigger.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/AudioSettings.h"
#include "game/foundation/VibrationManager.h"

bool DifferenceTrigger::Triggered() const {
  return IsComplete() || (Pair() && Pair()->IsComplete());
}

Transform* DifferenceTrigger::Center() const {
  // The cast gives both branches the same type, which the conditional operator needs.
  return centerTransform ? static_cast<Transform*>(centerTransform.get()) : transform();
}

Vector3 DifferenceTrigger::CenterPosition() const { return Center()->position(); }

void DifferenceTrigger::ActivateImageTap() {
  if (components.tapImage) components.tapImage->raycastTarget = true;
}

void DifferenceTrigger::DeactivateImageTap() {
  if (components.tapImage) components.tapImage->raycastTarget = false;
}

bool DifferenceTrigger::CompleteCondition() const { return !Triggered(); }

void DifferenceTrigger::OnComplete() {
  TapTrigger::OnComplete();
  // By now both sides are marked and the level has counted the pair, so listeners see the updated
  // state.
  onPairFounded.Invoke(this, Pair());
  AudioSettings::Play(SoundTypes::FindDifference);
  VibrationManager::Vibrate(VibratePower::Light);
}
