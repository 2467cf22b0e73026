#pragma once
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/harness/Harness.h"
#include "engine/ui/Button.h"
#include "game/services/consent/GDPRWindowController.h"
#include "sdk/consent/CmpFirstLayer.h"

// A player's answers to the consent screens of a start, given as a player gives them: by tapping
// accept in the game's consent popup, and "Accept all" in the consent platform's own dialog when a
// player in one of its countries gets it.
namespace ConsentAnswers {
inline Button* PopupAccept() {
  auto* popup = FindObjectOfType<Vessin::GDPRWindowController>();
  return popup ? popup->acceptButton.get() : nullptr;
}

inline CmpFirstLayer* PlatformDialog() { return FindObjectOfType<CmpFirstLayer>(); }

// Steps until done holds, tapping accept in every consent screen that comes up; false when
// maxFrames pass first.
inline bool StepUntil(Harness& harness, const std::function<bool()>& done, int maxFrames) {
  for (int frame = 0; frame < maxFrames; ++frame) {
    if (done()) return true;
    if (Button* accept = PopupAccept()) {
      harness.Tap(accept->gameObject());
    } else if (CmpFirstLayer* dialog = PlatformDialog()) {
      harness.Tap(dialog->acceptAllButton->gameObject());
    } else {
      harness.Step();
    }
  }
  return done();
}
}  // namespace ConsentAnswers
