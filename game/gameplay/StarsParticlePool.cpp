/*
 * Keeps a set of reusable stars and sends a free one whenever a pair is found. Init makes the
 * stars on its first call and subscribes to the given level's triggers on every call. The handler
 * binds a checkmark first, and the star's callback opens it on landing. A flush runs the callbacks
 * still pending, so bound checkmarks are opened before the trigger subscriptions are dropped.
 */
#include "game/gameplay/StarsParticlePool.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/RectTransform.h"
#include "game/gameplay/DifferenceCheckmark.h"
#include "game/gameplay/DifferenceTrigger.h"
#include "game/gameplay/DifferencesLevel.h"
#include "game/gameplay/DifferencesUI.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/StarsParticle.h"

void StarsParticlePool::Init(DifferencesLevel* level) {
  _level = level;
  // Without this guard each new level would add another set of stars and one more flush handler.
  if (!_isInited) {
    _isInited = true;
    for (int i = 0; i < poolAmount && starsParticleTemplate; ++i) {
      GameObject* copy = Instantiate(starsParticleTemplate, transform());
      auto* star = copy ? copy->GetComponent<StarsParticle>() : nullptr;
      if (!star) {
        Debug::LogError("The star template makes no StarsParticle");
        break;
      }
      copy->name = Format("Stars Particle [{0}]", i);
      _pool.emplace_back(star);
    }
    if (auto* controller = GameController::Instance()) {
      _levelDestroyConnection =
          controller->onLevelDestroy.Subscribe([this] { UnsubscribeOnLevelTriggers(); });
    }
  }
  FlushStars();
  _triggerConnections.clear();
  for (DifferenceTrigger* trigger : level->DifferenceTriggers()) {
    _triggerConnections.emplace_back(trigger->onPairFounded.Subscribe(
        [this](DifferenceTrigger* first, DifferenceTrigger* second) {
          OnDifferencesPairFounded(first, second);
        }));
  }
}

void StarsParticlePool::FlushStars() {
  for (const Ref<StarsParticle>& star : _pool) {
    if (!star) continue;
    star->Deactivate();
    // An idle star has no callback left, so this only affects stars that have not landed.
    star->InvokeCallback();
  }
}

void StarsParticlePool::UnsubscribeOnLevelTriggers() {
  FlushStars();
  _triggerConnections.clear();
}

void StarsParticlePool::OnDifferencesPairFounded(DifferenceTrigger* first,
                                                 DifferenceTrigger* second) {
  if (!differencesUI) return;
  DifferenceTrigger* found = first->IsComplete() ? first : second;
  DifferenceCheckmark* checkmark = differencesUI->BindCheckmark();
  if (!checkmark) return;
  // The callback runs later, when the star lands, so it captures its own reference and tests it
  // again.
  Ref<DifferencesUI> ui = differencesUI;
  auto open = [ui] {
    if (ui) ui->ActivateBindedCheckmark();
  };
  StarsParticle* star = nullptr;
  for (const Ref<StarsParticle>& candidate : _pool) {
    if (candidate && !candidate->IsActive()) {
      star = candidate.get();
      break;
    }
  }
  // Every star is still in the air: the promise is kept at once, so the row never falls behind.
  if (!star) {
    open();
    return;
  }
  const Vector3 start = found->CenterPosition();
  const Vector3 end = checkmark->transform()->position();
  // The last difference takes the orbit even with useOrbitalStars off. Without pointB the star
  // circles its own checkmark.
  if ((_level && _level->IsLastDifferenceTrigger()) || useOrbitalStars) {
    const Vector3 centre = pointB ? pointB->position() : end;
    star->ActivateOrbitalStars(start, end, centre, orbitRadius, open, true);
  } else {
    star->Activate(start, end, open);
  }
}
