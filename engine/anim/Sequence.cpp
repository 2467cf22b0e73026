/*
 * Forwards the building calls of a sequence handle to the SequenceCore behind it and returns the
 * handle so that calls chain. Core checks the handle first: on an empty one it logs an error and
 * the call changes nothing.
 */
#include "engine/anim/Sequence.h"

#include "engine/anim/SequenceCore.h"
#include "engine/anim/TweenRunner.h"
#include "engine/core/Debug.h"

namespace {
SequenceCore* Core(const std::shared_ptr<TweenCore>& core) {
  if (!core) Debug::LogError("Tween sequence: the handle was never created with Sequence::Create");
  // The cast is unchecked and relies on core_ holding the SequenceCore that Create put there.
  return static_cast<SequenceCore*>(core.get());
}
}  // namespace

Sequence Sequence::Create() {
  Sequence sequence;
  sequence.core_ = std::make_shared<SequenceCore>();
  TweenRunner::Add(sequence.core_);
  return sequence;
}

Sequence& Sequence::Append(const Tween& tween) {
  // The core's false result is dropped, so a refused tween does not break the chain.
  if (auto* core = Core(core_)) core->Append(tween.core());
  return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
  if (auto* core = Core(core_)) core->Join(tween.core());
  return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
  if (auto* core = Core(core_)) core->Insert(atSeconds, tween.core());
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (auto* core = Core(core_)) core->AppendInterval(seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (auto* core = Core(core_)) core->AppendCallback(std::move(callback));
  return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
  if (auto* core = Core(core_)) core->InsertCallback(atSeconds, std::move(callback));
  return *this;
}
