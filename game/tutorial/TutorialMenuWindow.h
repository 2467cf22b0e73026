#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/UIEvent.h"
#include "game/meta/MenuComponents.h"

class Button;
class Image;
class MetaController;
class QuestQueue;
class TutorialHand;

// The menu tutorial's part in the menu, until its first card is bought: the play buttons (the
// menu's and the upgrades popup's) held back and the settings button faded out, a mask narrowing
// onto the open-upgrades button with a hand on it, then the hand on the first goal card's buy
// button. The buy completes the tutorial.
class TutorialMenuWindow : public Component {
 public:
  Ref<TutorialHand> hand;
  // The cut-out around the open-upgrades button, with the dimming around it.
  Ref<Image> maskStep1;
  Ref<::QuestQueue> QuestQueue;

  // For the routine host, at every activation of the menu while the tutorial is not complete.
  Routine TutorStep1(const MenuComponents& components, MetaController* metaController);
  void OpenUpgradesClicked();
  Routine TutorStep2();
  void FinishTutorial();

  // The buy button the hand points at, once step 2 has found it.
  Button* UpgradeButton() const { return upgradeButton.get(); }
  // From step 1 until the first card is bought.
  bool IsRunning() const { return _running; }

 private:
  static Routine Step1(Ref<TutorialMenuWindow> self);
  static Routine Step2(Ref<TutorialMenuWindow> self);

  MenuComponents _menuComponents;
  Ref<MetaController> _metaController;
  Ref<Button> upgradeButton;
  UIEvent<>::ListenerId _openListener = 0;
  UIEvent<>::ListenerId _buyListener = 0;
  bool _running = false;
};
