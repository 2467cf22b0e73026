/*
 * Turns what the tutorials show into touches. Each round of Follow asks IsRunning whether a
 * tutorial is still on, lets NextMove choose one move from the pieces on screen, and passes it to
 * the PlayerHands it was given. Nothing is remembered between rounds: the windows and the level
 * are read afresh each time. Both IsRunning and NextMove look at the level-complete window first,
 * then the menu, then the level, so the two must keep the same order.
 */
#include "app/TutorialGuide.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/gameplay/DifferencesLevel.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/GameWindow.h"
#include "game/gameplay/HintCircle.h"
#include "game/gameplay/LevelHint.h"
#include "game/gameplay/LevelUI.h"
#include "game/tutorial/Tutorial.h"
#include "game/tutorial/TutorialCompleteWindow.h"
#include "game/tutorial/TutorialContinue.h"
#include "game/tutorial/TutorialHand.h"
#include "game/tutorial/TutorialHandsPair.h"
#include "game/tutorial/TutorialMenuWindow.h"
#include "game/tutorial/TutorialUI.h"
#include "game/tutorial/TutorialZoomingHands.h"
#include "game/tutorial/TutorialZoomingHandsPair.h"
#include "game/windows/CompleteLevelWindow.h"
#include "game/windows/MenuWindow.h"
#include "game/windows/WindowManager.h"

namespace {
enum class Move { Wait, Tap, Pinch };

// A null part counts as hidden, so unset references can be passed in; an inactive parent hides the
// part too.
bool Shown(const Component* part) { return part && part->gameObject()->activeInHierarchy(); }

Vector2 At(const Component* part) { return Vector2(part->transform()->position()); }

// Null unless the menu is the current window, so a menu with another window in front does not
// lead.
const TutorialMenuWindow* MenuTutorial() {
  const MenuWindow* menu = WindowManager::GetMenuWindow();
  if (!menu || WindowManager::CurrentWindow() != menu) return nullptr;
  return menu->menuComponents.Tutorial.get();
}

// The level-complete window's part, from the moment its dimming comes.
const TutorialCompleteWindow* CompleteWindowTutorial() {
  const auto* window = WindowManager::GetWindowInstance<CompleteLevelWindow>();
  if (!window || WindowManager::CurrentWindow() != window) return nullptr;
  const TutorialCompleteWindow* tutorial = window->components.tutorial.get();
  return tutorial && Shown(tutorial->fadeBackground.get()) ? tutorial : nullptr;
}

// The first match wins. A window's tutorial whose hand is hidden gives Wait instead of falling
// through, so the level's pieces are not tapped meanwhile.
std::pair<Move, Vector2> NextMove() {
  if (const TutorialCompleteWindow* pointer = CompleteWindowTutorial()) {
    if (Shown(pointer->hand.get())) return {Move::Tap, At(pointer->hand.get())};
    return {Move::Wait, {}};
  }
  if (const TutorialMenuWindow* menuTutorial = MenuTutorial()) {
    if (Shown(menuTutorial->hand.get())) return {Move::Tap, At(menuTutorial->hand.get())};
    return {Move::Wait, {}};
  }
  GameWindow* window = WindowManager::GetGameWindow();
  if (!window || !window->tutorialUI) return {Move::Wait, {}};
  const TutorialReferences& pieces = window->tutorialUI->References();
  // While the button's appearance is still active this is passed over, and the pieces below are
  // tried.
  if (const TutorialContinue* finale = pieces.tutorialContinue.get();
      finale && finale->button && finale->button->activeInHierarchy() &&
      !(finale->buttonAppearance && finale->buttonAppearance->Active())) {
    return {Move::Tap,
            static_cast<RectTransform*>(finale->button->transform())->ScreenRect().center()};
  }
  if (Shown(pieces.thirdHand.get())) return {Move::Tap, At(pieces.thirdHand.get())};
  if (window->levelUI && window->levelUI->levelHint) {
    const HintCircle* circle = window->levelUI->levelHint->FirstHint();
    if (Shown(circle)) return {Move::Tap, At(circle)};
  }
  if (const TutorialZoomingHandsPair* pinch = pieces.zoomingHandsPair.get();
      pinch && pinch->zoomingHandFirst && pinch->zoomingHandFirst->IsActive()) {
    return {Move::Pinch, At(pinch->zoomingHandFirst.get())};
  }
  // One hand of a pair is enough: the tap goes to the first.
  for (const TutorialHandsPair* hands :
       {pieces.firstHandsPair.get(), pieces.secondsHandPair.get(), pieces.thirdsHandsPair.get()}) {
    if (hands && Shown(hands->handFirst.get())) return {Move::Tap, At(hands->handFirst.get())};
  }
  return {Move::Wait, {}};
}
}  // namespace

// Takes 14 frames: down at i = 0, twelve moves, up at i = 13. The spread is each finger's distance
// from the centre: 100 at first, 225 at i = 6, 350 at i = 12. The min keeps it at 350 for the
// release, so the fingers lift where they stopped.
void PlayerHands::PinchFrames(Vector2 centre, const PlaceFingers& place) {
  constexpr int kMoves = 12;
  constexpr float kStartSpread = 100, kSpreadGain = 250;
  for (int i = 0; i <= kMoves + 1; ++i) {
    const auto phase = i == 0        ? InputEvent::Kind::TouchDown
                       : i <= kMoves ? InputEvent::Kind::TouchMove
                                     : InputEvent::Kind::TouchUp;
    const float spread =
        kStartSpread + kSpreadGain * static_cast<float>(std::min(i, kMoves)) / kMoves;
    place(phase, centre - Vector2{spread, 0}, centre + Vector2{spread, 0});
  }
}

bool TutorialGuide::IsRunning() {
  if (CompleteWindowTutorial()) return true;
  // With the menu current and its tutorial set, its answer is final, even when false; the level is
  // not asked.
  if (const TutorialMenuWindow* menuTutorial = MenuTutorial()) return menuTutorial->IsRunning();
  GameController* controller = GameController::Instance();
  DifferencesLevel* level = controller ? controller->Level() : nullptr;
  const Tutorial* tutorial = level ? level->GetComponent<Tutorial>() : nullptr;
  return tutorial && tutorial->IsRunning();
}

bool TutorialGuide::Follow(PlayerHands& hands, int maxMoves) {
  for (int move = 0; move < maxMoves; ++move) {
    if (!IsRunning()) return true;
    const auto [kind, at] = NextMove();
    switch (kind) {
      case Move::Tap:
        hands.Tap(at);
        break;
      case Move::Pinch:
        hands.Pinch(at);
        break;
      case Move::Wait:
        hands.Wait();
        break;
    }
  }
  // Looks once more, so a tutorial ended by the very last move still counts as followed.
  return !IsRunning();
}
