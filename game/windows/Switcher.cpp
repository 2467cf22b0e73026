/*
 * Flips a two-state switch and shows the matching objects. A press redraws, then tells the
 * listeners, then plays the sound; a state written from code is redrawn silently by Update once
 * instantStateChange is set.
 */
#include "game/windows/Switcher.h"

#include "engine/core/GameObject.h"
#include "game/foundation/AudioSettings.h"

void Switcher::SwapState() {
  state = !state;
  UpdateButton();
  if (onChangeState.HasSubscribers()) onChangeState.Invoke(state);
  AudioSettings::Play(SoundTypes::Switcher);
}

void Switcher::OnEnable() { UpdateButton(); }

void Switcher::Update() {
  if (!instantStateChange) return;
  UpdateButton();
  instantStateChange = false;
}

void Switcher::UpdateButton() {
  for (const Ref<GameObject>& on : activateOnState) {
    if (on) on->SetActive(state);
  }
  for (const Ref<GameObject>& off : deactivateOnState) {
    if (off) off->SetActive(!state);
  }
}
