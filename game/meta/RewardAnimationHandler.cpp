/*
 * Runs the chest part of the reward popup: chest animations on track 0, sounds, and two
 * coroutines. HintSmoothIncrement counts the reward up on the counter; StartMovingHints hides that
 * counter and the large icon and starts one HintSmoothMove per hint. Both read the hint count from
 * MetaController when they start, and it is 0 without a controller. A timer scaled by that count
 * then calls CompleteMove, which plays the next popup clip.
 */
#include "game/meta/RewardAnimationHandler.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/time/Time.h"
#include "game/foundation/AudioSettings.h"
#include "game/meta/MetaController.h"

namespace {
constexpr float kBurstSeconds = 0.25f;
constexpr float kFlightSeconds = 0.5f;
constexpr float kFlightPause = 0.5f;
constexpr float kStagger = 0.1f;
constexpr float kBurstRadius = 10;
// The burst's radius is in world units of a camera-facing canvas; ours map the world to screen
// pixels, so a unit is taken as this many canvas pixels.
constexpr float kCanvasPixelsPerUnit = 20;
constexpr float kCountingSeconds = 0.5f;

int HintCount() {
  auto* meta = MetaController::Instance();
  return meta ? meta->GetHintCount() : 0;
}

Vector3 WorldPosition(const Ref<RectTransform>& rect) {
  return rect ? rect->position() : Vector3::zero();
}
}  // namespace

void RewardAnimationHandler::Awake() {
  const SkeletonData* data = _skeleton ? _skeleton->Data() : nullptr;
  // Looked up once so that events can be matched by pointer; if the skeleton has no such event it
  // stays null and the drop sound is never played from here.
  eventData = data ? data->FindEvent(eventName) : nullptr;
  if (auto* state = _skeleton ? _skeleton->AnimationState() : nullptr) {
    _stateEvents = state->onEvent.Subscribe(
        [self = Ref<RewardAnimationHandler>(this)](TrackEntry&, const SkeletonEvent& event) {
          if (self) self->HandleAnimationStateEvent(event);
        });
  }
}

void RewardAnimationHandler::OnDestroy() { _stateEvents.Disconnect(); }

void RewardAnimationHandler::HandleAnimationStateEvent(const SkeletonEvent& event) {
  if (eventData && event.data == eventData) PlayChestDropSound();
}

void RewardAnimationHandler::PlayChestDropSound() {
  AudioSettings::Play(SoundTypes::ChestJumpSound);
}

void RewardAnimationHandler::SetChestAnimation(const std::string& animation, bool loop) {
  auto* state = _skeleton ? _skeleton->AnimationState() : nullptr;
  if (!state) return;
  // No cross-fade: the new clip takes over at once instead of blending out of the previous one.
  if (auto entry = state->SetAnimation(0, animation, loop)) entry->mixDuration = 0;
}

void RewardAnimationHandler::PlayWaitingChestAnimation() {
  SetChestAnimation(_startAnimation, true);
}

void RewardAnimationHandler::PlayOpeningChestAnimation() {
  SetChestAnimation(_openingAnimation, false);
}

void RewardAnimationHandler::PlayOpenedChestAnimation() {
  SetChestAnimation(_openedAnimation, true);
}

void RewardAnimationHandler::PlayChestOpenSound() {
  AudioSettings::Play(SoundTypes::ChestOpeningSound);
}

void RewardAnimationHandler::PlayAreaCompleteSound() {
  AudioSettings::Play(SoundTypes::AreaCompleteSound);
}

void RewardAnimationHandler::ExplosionOnChest() {
  if (!_particleActivator || !_chest) return;
  const Vector3 at = _chest->position();
  _particleActivator->Explosion({at.x, at.y});
}

void RewardAnimationHandler::StartMovingHints() {
  const int n = HintCount();
  if (_mainHintTransform) _mainHintTransform->gameObject()->SetActive(false);
  if (_hintCounter) _hintCounter->gameObject()->SetActive(false);
  // Still valid after the icon was hidden, since deactivating an object does not move it.
  const Vector3 from = WorldPosition(_mainHintTransform);
  // Spreads the icons evenly round a circle: with n = 4 the base angles are 0, 90, 180 and 270
  // degrees, each shifted by up to 15 either way. With n = 0 the loop is skipped, so nothing
  // divides by zero.
  for (int i = 0; i < n; ++i) {
    GameObject* hint = Instantiate(_hintTemplate, transform());
    if (!hint) continue;
    hint->transform()->SetPosition(from);
    hint->SetActive(true);
    // Drawn per icon in this order: its angle's jitter, then its radius's.
    const float degrees = i * 360.f / n + Random::Range(-15.f, 15.f);
    // Nine to eleven units of 20 pixels give 180 to 220 canvas pixels; the lossy scale converts
    // them to the world space that the positions use.
    const float radius = (kBurstRadius + Random::Range(-1.f, 1.f)) * kCanvasPixelsPerUnit *
                         transform()->lossyScale().x;
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const Vector3 first = from + Vector3(std::cos(radians), std::sin(radians), 0) * radius;
    // The delay applies after the burst, so the icons spread out together and then leave one by
    // one, 0.1 s apart.
    StartCoroutine(HintSmoothMove(hint, first, i * kStagger));
  }
  // With n = 5 this fires after 1.5 s, while the last icon needs 0.25 + 0.4 + 0.5 + 0.5 = 1.65 s.
  // The clip therefore starts shortly before the last landing, whatever n is.
  Invoke("CompleteMove", n * kStagger + 1, [this] { CompleteMove(); });
}

Routine RewardAnimationHandler::HintSmoothMove(Ref<GameObject> hintToMove, Vector3 firstPosition,
                                               float startDelay) {
  // Taken before the first wait, because this component or the icon may be destroyed during any
  // wait; the handles are tested again after each one.
  const Ref<RewardAnimationHandler> self(this);
  Vector3 start = hintToMove ? hintToMove->transform()->position() : Vector3::zero();
  for (float t = 0; t < kBurstSeconds && hintToMove; t += Time::deltaTime) {
    hintToMove->transform()->SetPosition(Vector3::Lerp(start, firstPosition, t / kBurstSeconds));
    co_await WaitFrame{};
  }
  co_await WaitSeconds{startDelay + kFlightPause};
  // Read again because the burst loop stops before its Lerp reaches 1, so the icon may rest a
  // little short of firstPosition. Starting from there avoids a jump.
  start = hintToMove ? hintToMove->transform()->position() : Vector3::zero();
  for (float t = 0; t < kFlightSeconds && hintToMove && self; t += Time::deltaTime) {
    // Read each frame so that the flight follows an end point that is itself moving.
    const Vector3 end = WorldPosition(self->_endPointOfHints);
    hintToMove->transform()->SetPosition(Vector3::Lerp(start, end, t / kFlightSeconds));
    co_await WaitFrame{};
  }
  if (!hintToMove || !self) co_return;
  AudioSettings::Play(SoundTypes::HintToButtonSound);
  if (self->_particleActivator) {
    const Vector3 end = WorldPosition(self->_endPointOfHints);
    self->_particleActivator->Explosion({end.x, end.y});
  }
  hintToMove->SetActive(false);
  co_await WaitSeconds{kStagger};
  if (hintToMove) Destroy(hintToMove.get());
}

void RewardAnimationHandler::StartCountingHints() { StartCoroutine(HintSmoothIncrement()); }

Routine RewardAnimationHandler::HintSmoothIncrement() {
  const Ref<RewardAnimationHandler> self(this);
  const int count = HintCount();
  if (_hintCounter) {
    _hintCounter->gameObject()->SetActive(true);
    _hintCounter->SetText("");
  }
  AudioSettings::Play(SoundTypes::RewardCountingSound);
  for (float t = 0; t < kCountingSeconds; t += Time::deltaTime) {
    if (self && self->_hintCounter) {
      const float share = Mathf::Clamp01(t / kCountingSeconds);
      // The cast rounds down: with 7 hints, halfway through gives 3.5 and shows 3.
      self->_hintCounter->SetText(std::to_string(static_cast<int>(share * count)));
    }
    co_await WaitFrame{};
  }
  if (!self) co_return;
  // The loop ends before its share reaches 1, so the exact total is written here.
  if (self->_hintCounter) self->_hintCounter->SetText(std::to_string(count));
  if (self->_particleActivator && self->_mainHintTransform) {
    const Vector3 at = self->_mainHintTransform->position();
    self->_particleActivator->Explosion({at.x, at.y});
  }
  if (auto* audio = AudioSettings::Instance()) audio->StopSound(SoundTypes::RewardCountingSound);
}

void RewardAnimationHandler::CompleteMove() {
  if (_animator) _animator->PlayAnimation("AreaComplete");
}
