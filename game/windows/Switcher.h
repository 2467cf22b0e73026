#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

class GameObject;

// An on/off switch of the settings window: its scene button flips it, the objects of one list
// show while it is on and those of the other while it is off, and the flip is announced.
class Switcher : public Component {
 public:
  // Active exactly when the state is on.
  std::vector<Ref<GameObject>> activateOnState;
  // Active exactly when the state is off.
  std::vector<Ref<GameObject>> deactivateOnState;
  bool state = false;
  // Set by code to have the visuals follow state on the next frame, without an announcement.
  bool instantStateChange = false;
  // The player flipped the switch; carries the new state.
  Event<bool> onChangeState;

  // The switch's scene button.
  void SwapState();

  void OnEnable() override;
  void Update() override;

 private:
  void UpdateButton();
};
