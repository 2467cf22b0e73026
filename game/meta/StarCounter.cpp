/*
 * Shows the star count and flies a single star in one of two ways. StartMovingStar hands the star
 * to the curve components, which report back to StarMoveComplete; CounterFlight moves it frame by
 * frame and refreshes the count on arrival. Both begin with ResetStar, which needs the rotation
 * saved in Awake. They share one star and one trail, so two flights at once would overwrite each
 * other's positions.
 */
#include "game/meta/StarCounter.h"

#include <string>

#include "engine/anim/GraphicTweens.h"
#include "engine/anim/Sequence.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/time/Time.h"
#include "game/foundation/AudioSettings.h"
#include "game/foundation/GameSettings.h"
#include "game/persistence/UserDBManager.h"

namespace {
constexpr float kFadeOutDuration = 0.6f;
constexpr float kStarShineDuration = 0.4f;
constexpr float kIconShineDuration = 0.25f;
constexpr float kCounterSpin = 216;
constexpr float kSpinOverrun = 0.25f;
constexpr float kPunch = 0.25f;
constexpr float kPunchDuration = 0.5f;

// Runs the factor from its present value up to 1. Callers set it to 0 first, since an earlier
// shine leaves it at 1 and a second would then have nowhere to go.
Tween ShineTween(UIShiny* shiny, float duration) {
  Ref<UIShiny> ref(shiny);
  return Tweens::To(
      shiny, [ref] { return ref->effectFactor; }, [ref](float v) { ref->effectFactor = v; }, 1,
      duration);
}
}  // namespace

void StarCounter::Awake() {
  if (starToMove) _initRotation = starToMove->rotation();
}

void StarCounter::RefreshText(bool withColorMaximize) {
  if (starsCountText) {
    // Without a user record the counter shows 0.
    const int stars =
        UserDBManager::user ? UserDBManager::user->Current().starsCount.GetValue() : 0;
    starsCountText->SetText(std::to_string(stars));
    starsCountText->color.a = 1;
  }
  if (!withColorMaximize) return;
  for (Image* image : GetComponentsInChildren<Image>(true)) image->color.a = 1;
}

void StarCounter::SetAlpha(float alpha) {
  for (Image* image : GetComponentsInChildren<Image>(true)) image->color.a = alpha;
  if (starsCountText) starsCountText->color.a = alpha;
}

void StarCounter::ZeroOpacity() { SetAlpha(0); }

void StarCounter::FadeOut() {
  for (Image* image : GetComponentsInChildren<Image>(true)) {
    Tweens::Fade(image, 1, kFadeOutDuration);
  }
  if (starsCountText) Tweens::Fade(starsCountText.get(), 1, kFadeOutDuration);
}

void StarCounter::ResetStar(Vector2 startPosition) {
  if (!starToMove) return;
  starToMove->SetPosition(Vector3(startPosition.x, startPosition.y, 0));
  starToMove->SetRotation(_initRotation);
  starToMove->gameObject()->SetActive(true);
}

void StarCounter::ReturnStarToInitPosition(Vector3 pos) {
  if (trailVFX) {
    // Stopped before the jump so that the trail is not emitting when it is moved.
    trailVFX->Stop();
    trailVFX->transform()->SetPosition(pos);
  }
  if (!starToMove) return;
  starToMove->SetPosition(pos);
  // Active but scaled to nothing, ready for StarScaleUp to grow it. ResetStar does not touch the
  // scale.
  starToMove->localScale = Vector3::zero();
  starToMove->SetRotation(_initRotation);
  starToMove->gameObject()->SetActive(true);
}

void StarCounter::StarScaleUp(Vector3 scale, float duration) {
  AudioSettings::Play(SoundTypes::StarAppearingSound);
  if (!starToMove) return;
  Sequence sequence = Sequence::Create();
  sequence.Append(Tweens::Scale(starToMove.get(), scale, duration));
  if (_starToMoveShiny) {
    sequence.AppendCallback([shiny = _starToMoveShiny] {
      if (shiny) shiny->effectFactor = 0;
    });
    sequence.Append(ShineTween(_starToMoveShiny.get(), kStarShineDuration));
  }
  // Ties the sequence to the star, so it ends if the star is destroyed midway.
  sequence.SetLink(starToMove.get());
}

void StarCounter::StartMovingStar(Vector3 startPosition, Transform* target,
                                  std::function<void()> starTransitionComplete) {
  // Stored first, because the fallback below can complete the move within this same call.
  _onTransitionComplete = std::move(starTransitionComplete);
  if (rotationByZ) rotationByZ->SetEnabled(true);
  ResetStar(startPosition);
  if (trailVFX) {
    trailVFX->gameObject()->SetActive(true);
    trailVFX->Play();
  }
  AudioSettings::Play(SoundTypes::StarToButtonSound);
  // With no star, curve mover or target there is no flight, but completion still runs so that the
  // caller's callback is not lost.
  if (!starToMove || !movingByCurve || !target) {
    StarMoveComplete();
    return;
  }
  movingByCurve->StartAnimation(starToMove.get(), target->position(),
                                trailVFX ? trailVFX->transform() : nullptr,
                                [self = Ref<StarCounter>(this)] {
                                  if (self) self->StarMoveComplete();
                                });
  if (scalingByCurve) scalingByCurve->StartAnimation(starToMove.get());
}

void StarCounter::StarMoveComplete() {
  if (starToMove) starToMove->gameObject()->SetActive(false);
  if (rotationByZ) rotationByZ->SetEnabled(false);
  if (_onTransitionComplete) _onTransitionComplete();
}

Routine StarCounter::MoveStarToCounter(Vector3 startPosition, Ref<Transform> target,
                                       std::function<void()> callback) {
  return CounterFlight(this, startPosition, std::move(target), std::move(callback));
}

Routine StarCounter::CounterFlight(Ref<StarCounter> self, Vector3 startPosition,
                                   Ref<Transform> target, std::function<void()> callback) {
  if (!self || !self->starToMove) co_return;
  Ref<Transform> star = self->starToMove;
  self->ResetStar(startPosition);
  if (self->scalingByCurve) self->scalingByCurve->StartAnimation(star.get());
  auto settings = GameSettings::Instance();
  // Without loaded settings, the default of a freshly built WindowsParametres is used.
  const float flightTime = settings ? settings->windowsParametres.starMovementTime
                                    : WindowsParametres().starMovementTime;
  // FastBeyond360 keeps the full 216 degree turn; a shortest-path rotation would go 144 degrees
  // the other way. The spin is set to last 0.25 s longer than the flight, so the star is still
  // turning as it arrives.
  const Vector3 spun = star->localRotation.eulerAngles() + Vector3(0, 0, kCounterSpin);
  Tweens::LocalRotate(star.get(), spun, flightTime + kSpinOverrun, RotateMode::FastBeyond360);

  // A flight time of 0 skips the loop, so the division below never sees it.
  for (float t = 0; t < flightTime;) {
    if (!self || !star) co_return;
    const float u = t / flightTime;
    // a is the share of the way covered, held to 0..1, and b is a sideways shift added in world
    // units. From x = 0 to x = 100 with a = 0.5 and b = 10, the star is at x = 60. Without a mover
    // the path is straight and even.
    const float a =
        self->movingByCurve ? Mathf::Clamp01(self->movingByCurve->GetCurve().Evaluate(u)) : u;
    const float b = self->movingByCurve ? self->movingByCurve->GetOffsetCurve().Evaluate(u) : 0;
    // Read each frame to follow a moving counter. If the target disappears, the end falls back to
    // the start position.
    const Vector3 end = target ? target->position() : startPosition;
    Vector3 position = startPosition + (end - startPosition) * a;
    position.x += b;
    star->SetPosition(position);
    t += Time::deltaTime;
    co_await WaitFrame{};
  }
  if (!self) co_return;

  AudioSettings::Play(SoundTypes::StarToCounterSound);
  const Vector3 arrival = target ? target->position() : startPosition;
  if (self->trailVFX) {
    self->trailVFX->Stop();
    self->trailVFX->transform()->SetPosition(arrival);
  }
  star->gameObject()->SetActive(false);
  if (self->_starIconShiny) {
    self->_starIconShiny->effectFactor = 0;
    ShineTween(self->_starIconShiny.get(), kIconShineDuration);
  }
  // The text comes from the user record, so the new stars must already be stored there. Passing
  // false leaves the alpha of the images alone.
  self->RefreshText(false);
  if (self->starsCountText) {
    Tweens::PunchScale(self->starsCountText->transform(), Vector3(kPunch, kPunch, kPunch),
                       kPunchDuration, 10, 1);
  }
  co_await WaitSeconds{kPunchDuration};
  // Moved back only after the wait, which gives particles still in the air half a second at the
  // counter.
  if (self && self->trailVFX) self->trailVFX->transform()->SetPosition(startPosition);
  // Still runs if the counter was destroyed during the last wait; the early exits above end the
  // routine without it.
  if (callback) callback();
}
