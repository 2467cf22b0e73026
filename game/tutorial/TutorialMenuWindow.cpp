/*
 * Leads the player from the menu to the first upgrade in two steps, each a routine on the routine
 * host. Step 1 holds the play buttons, narrows the mask and points at the open-upgrades button,
 * whose press starts step 2. Step 2 waits for the first goal card and points at its buy button,
 * whose press runs FinishTutorial. Each listener id is 0 while nothing is registered, which keeps
 * a repeated step from listening twice.
 */
#include "game/tutorial/TutorialMenuWindow.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/foundation/ActiveObject.h"
#include "game/meta/GoalUIItem.h"
#include "game/meta/MetaController.h"
#include "game/meta/QuestQueue.h"
#include "game/persistence/UserDBManager.h"
#include "game/tutorial/TutorialHand.h"

namespace {
const Vector3 kPulse{1.4f, 1.4f, 1};
constexpr float kPulseSeconds = 0.5f;
// The mask starts tall and stretched and narrows to its own size in 1 / 1.5 s.
const Vector3 kMaskStartScale{3, 20, 1};
constexpr float kMaskNarrowingRate = 1.5f;
constexpr float kCardDelaySeconds = 0.5f;

// The menu's play button and the upgrades popup's: neither may start a level before the buy, as
// the popup that the tutorial opens has no other way out.
void SetPlayButtonsInteractable(const MenuComponents& c, bool value) {
  for (const Ref<Button>* button : {&c.inGameButton, &c.metaInGameButton}) {
    if (*button) (*button)->interactable = value;
  }
}
}  // namespace

Routine TutorialMenuWindow::TutorStep1(const MenuComponents& components,
                                       MetaController* metaController) {
  // Stored before the routine is made, since Step1 gets only a handle to this component and reads
  // the rest through it.
  _menuComponents = components;
  _metaController = metaController;
  _running = true;
  return Step1(Ref<TutorialMenuWindow>(this));
}

// Static over a handle: the routine runs on the routine host, which outlives the menu's scene.
Routine TutorialMenuWindow::Step1(Ref<TutorialMenuWindow> self) {
  if (!self) co_return;
  // This refers into the component itself, so it is used only before the first wait. After a wait
  // the handle is checked again and the members are read through self.
  const MenuComponents& c = self->_menuComponents;
  SetPlayButtonsInteractable(c, false);
  if (c.openMetaButton && self->_openListener == 0) {
    self->_openListener = c.openMetaButton->onClick.AddListener([self] {
      if (self) self->OpenUpgradesClicked();
    });
  }
  if (self->_metaController) self->_metaController->DeactivateSettingsButton();
  if (self->maskStep1) self->maskStep1->gameObject()->SetActive(true);

  float t = 0;
  do {
    t += kMaskNarrowingRate * Time::deltaTime;
    if (self->maskStep1) {
      // Capping t at 1 makes the last step land on the mask's own size: at 0.1 s a frame t grows
      // by 0.15, so the seventh frame reaches 1.05 and is used as 1.
      self->maskStep1->transform()->localScale =
          Vector3::Slerp(kMaskStartScale, Vector3::one(), std::min(t, 1.f));
    }
    co_await WaitFrame{};
    if (!self) co_return;
  } while (t < 1);

  if (self->hand && self->_menuComponents.openMetaButton) {
    self->hand->SetPosition(self->_menuComponents.openMetaButton->transform()->position());
    self->hand->StartScaling(kPulse, kPulseSeconds, true);
  }
}

void TutorialMenuWindow::OpenUpgradesClicked() {
  if (maskStep1) maskStep1->gameObject()->SetActive(false);
  if (hand) hand->StopScaling();
  // The listener goes at the first press, so opening the upgrades again does not start a second
  // step 2.
  if (_openListener != 0 && _menuComponents.openMetaButton) {
    _menuComponents.openMetaButton->onClick.RemoveListener(_openListener);
  }
  _openListener = 0;
  if (ActiveObject* host = ActiveObject::Instance()) host->StartCoroutine(TutorStep2());
}

Routine TutorialMenuWindow::TutorStep2() { return Step2(Ref<TutorialMenuWindow>(this)); }

Routine TutorialMenuWindow::Step2(Ref<TutorialMenuWindow> self) {
  // The popup deals its card as it opens; the step waits for it instead of reading an empty list.
  GoalUIItem* card = nullptr;
  while (self && self->QuestQueue) {
    const auto quests = self->QuestQueue->GetActiveQuests();
    card = quests.empty() ? nullptr : quests.front();
    // Only the front quest counts. While the list is empty or its card has no popup button yet,
    // the loop looks again the next frame.
    if (card && card->upgradeButtonInPopup) break;
    co_await WaitFrame{};
  }
  if (!self || !card) co_return;
  self->upgradeButton = card->upgradeButtonInPopup;
  if (self->_buyListener == 0) {
    self->_buyListener = self->upgradeButton->onClick.AddListener([self] {
      if (self) self->FinishTutorial();
    });
  }
  // The way back is taken off the screen as soon as the buy button is known, ahead of the pause
  // before the hand appears.
  if (self->_menuComponents.closeMetaPopupButton) {
    self->_menuComponents.closeMetaPopupButton->SetActive(false);
  }

  co_await WaitSeconds{kCardDelaySeconds};
  // The menu may have gone during the pause, and the button with it, so the handles are checked
  // again before the hand is placed.
  if (!self || !self->hand || !self->upgradeButton) co_return;
  const auto* face = self->upgradeButton->GetComponent<Image>();
  self->hand->SetPosition(face ? face->transform()->position()
                               : self->upgradeButton->transform()->position());
  self->hand->StartScaling(kPulse, kPulseSeconds, true);
}

void TutorialMenuWindow::FinishTutorial() {
  if (_metaController) {
    _metaController->CheckNotification(true);
    // Undoes step 1's fading of the settings button.
    _metaController->ActivateSettingsButton();
  }
  if (_buyListener != 0 && upgradeButton) upgradeButton->onClick.RemoveListener(_buyListener);
  _buyListener = 0;
  if (hand) hand->StopScaling();
  _running = false;
  UserRecord& user = UserDBManager::user->Current();
  // Completion is recorded only here, so leaving the game before the buy keeps the flag unset and
  // the tutorial begins again at step 1.
  user.isMenuTutorialComplete = true;
  user.Save();
  SetPlayButtonsInteractable(_menuComponents, true);
}
