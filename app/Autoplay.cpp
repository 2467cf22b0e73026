#include "app/Autoplay.h"

#include <cstdio>

#include "app/GameStart.h"
#include "app/TutorialGuide.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/device/Application.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/gameplay/DifferenceTrigger.h"
#include "game/gameplay/DifferencesLevel.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/GameWindow.h"
#include "game/gameplay/LevelsWillSoon.h"
#include "game/persistence/UserDBManager.h"
#include "game/services/YandexMetricaProvider.h"
#include "game/services/consent/GDPRWindowController.h"
#include "game/startup/AddressablesManager.h"
#include "game/startup/InternetConnectionChecker.h"
#include "game/startup/LevelLoadBtn.h"
#include "game/windows/CompleteLevelWindow.h"
#include "game/windows/MenuWindow.h"
#include "game/windows/RateUsWindow.h"
#include "game/windows/WindowManager.h"
#include "sdk/ads/AdMediationSdk.h"
#include "sdk/ads/AdPanel.h"
#include "sdk/consent/CmpFirstLayer.h"

namespace {
// A start on a fresh device waits for these answers; about two minutes of frames is plenty.
constexpr int kStartFrames = 60 * 120;

// The button a player would press on the consent screen that is up, if one is.
const GameObject* ConsentAccept() {
  if (auto* popup = FindObjectOfType<Vessin::GDPRWindowController>()) {
    return popup->acceptButton ? popup->acceptButton->gameObject() : nullptr;
  }
  if (auto* dialog = FindObjectOfType<CmpFirstLayer>()) {
    return dialog->acceptAllButton ? dialog->acceptAllButton->gameObject() : nullptr;
  }
  return nullptr;
}

// Far more moves than the tutorial takes: a tap is two frames, a wait one.
constexpr int kTutorialMoves = 60 * 120;

MenuWindow* MenuUp() { return dynamic_cast<MenuWindow*>(WindowManager::CurrentWindow()); }

bool LevelOrModalUp() {
  auto* controller = GameController::Instance();
  auto* window = WindowManager::GetGameWindow();
  return (controller && controller->IsInGame() && controller->Level()) ||
         (window && window->levelsWillSoon->gameObject()->activeSelf());
}

bool LevelModalOrMenuUp() { return LevelOrModalUp() || MenuUp(); }

// Nothing on the menu stands in front of its play button: no popup or build; whether the button
// itself takes a press (the tutorial holds it, the next pack may be due) is its own look.
bool MenuPlayButtonFree() {
  const MenuWindow* menu = MenuUp();
  if (!menu) return false;
  const MenuComponents& c = menu->menuComponents;
  const auto shown = [](const GameObject* object) { return object && object->activeInHierarchy(); };
  return c.inGameButton && shown(c.inGameButton->gameObject()) &&
         !(c.raycastBlockingImage && shown(c.raycastBlockingImage->gameObject())) &&
         !shown(c.metaBackground.get());
}

bool AnalyticsReady() { return YandexMetricaProvider::Activated; }

bool LevelInPlay() {
  auto* controller = GameController::Instance();
  return controller && controller->IsInGame() && controller->Level();
}

bool ButtonsShown() {
  auto* window = WindowManager::GetWindowInstance<CompleteLevelWindow>();
  return window && window->AreButtonsShown();
}

RateUsWindow* RateUsUp() {
  auto* window = WindowManager::GetWindowInstance<RateUsWindow>();
  return window && window->gameObject()->activeInHierarchy() ? window : nullptr;
}

// Scripted touches: a tap is a press and a release a frame apart, a pinch two fingers spreading.
class ScriptedHands : public PlayerHands {
 public:
  explicit ScriptedHands(HeadlessBackend& backend) : backend_(backend) {}

  void Tap(Vector2 at) override {
    Touch(InputEvent::Kind::TouchDown, 0, at);
    Engine::Step();
    Touch(InputEvent::Kind::TouchUp, 0, at);
    Engine::Step();
  }
  void Pinch(Vector2 centre) override {
    PinchFrames(centre, [this](InputEvent::Kind phase, Vector2 first, Vector2 second) {
      Touch(phase, 0, first);
      Touch(phase, 1, second);
      Engine::Step();
    });
  }
  void Wait() override { Engine::Step(); }

 private:
  void Touch(InputEvent::Kind kind, int finger, Vector2 at) {
    InputEvent touch;
    touch.kind = kind;
    touch.id = finger;
    touch.position = at;
    backend_.Queue(touch);
  }

  HeadlessBackend& backend_;
};

// The play or continue button on screen: the menu's, or the level-complete window's.
LevelLoadBtn* PlayButton() {
  if (MenuWindow* menu = MenuUp()) return menu->menuComponents.levelLoadBtn.get();
  auto* window = WindowManager::GetWindowInstance<CompleteLevelWindow>();
  return window && window->AreButtonsShown() ? window->levelLoadBtn.get() : nullptr;
}

bool PlayButtonUsable() {
  LevelLoadBtn* button = PlayButton();
  return button && button->button && button->button->IsInteractable();
}

// Pack downloads that failed since the autoplay began.
int failedDownloads = 0;

// The button waits for a pack and there is no way to get it: the content server cannot be
// reached, or its download failed.
bool NoPackCanBeDownloaded() {
  LevelLoadBtn* button = PlayButton();
  if (!button || !button->IsBtnInOfflineStatus()) return false;
  InternetConnectionChecker* checker = InternetConnectionChecker::Instance();
  return failedDownloads > 0 ||
         (checker && checker->ConnectionStatus() == InternetStatus::NotConnected);
}

bool PlayButtonUsableOrStuck() { return PlayButtonUsable() || NoPackCanBeDownloaded(); }
}  // namespace

bool Autoplay::StepUntil(bool (*predicate)(), double seconds) {
  const double end = Time::TimeAsDouble() + seconds;
  while (!predicate()) {
    if (Time::TimeAsDouble() >= end) return false;
    Engine::Step();
  }
  return true;
}

void Autoplay::Tap(const GameObject* object) {
  const Vector2 centre =
      static_cast<const RectTransform*>(object->transform())->ScreenRect().center();
  Tap(centre.x, centre.y);
}

int Autoplay::StartUp(int maxFrames) {
  StartGame();
  for (int frame = 0; frame < maxFrames; ++frame) {
    if (GameSceneActive()) return frame;
    if (const GameObject* accept = ConsentAccept()) {
      Tap(accept);
      ++frame;
    } else {
      Engine::Step();
    }
  }
  return GameSceneActive() ? maxFrames : -1;
}

bool Autoplay::FinishWin(int position) {
  const double end = Time::TimeAsDouble() + 60;
  while (!ButtonsShown() || RateUsUp() || AdMediationSdk::ShownPanel()) {
    if (Time::TimeAsDouble() >= end) return false;
    if (RateUsWindow* rateUs = RateUsUp()) {
      // Not now: the last of the window's buttons, after the stars and the rate button.
      std::printf("Rate-us offered after level %d: not now\n", position);
      Tap(rateUs->GetComponentsInChildren<Button>().back()->gameObject());
    } else if (AdPanel* ad = AdMediationSdk::ShownPanel();
               ad && ad->closeButton()->activeInHierarchy()) {
      std::printf("Interstitial shown after level %d, closed when its countdown ended\n", position);
      Tap(ad->closeButton());
    } else {
      Engine::Step();
    }
  }
  return true;
}

void Autoplay::Tap(float x, float y) { ScriptedHands(backend_).Tap({x, y}); }

bool Autoplay::PressPlayButton(int played, int levels) {
  failedDownloads = 0;
  if (!StepUntil(&PlayButtonUsableOrStuck, kPackWaitSeconds) || !PlayButtonUsable()) {
    // Past the last asked level there is nothing left to stop.
    if (played >= levels) return false;
    std::fprintf(
        stderr,
        "autoplay: the next level pack cannot be downloaded (%s); stopping after %d of "
        "%d levels\n",
        failedDownloads > 0 ? "its download failed" : "the content server cannot be reached",
        played, levels);
    return false;
  }
  Tap(PlayButton()->gameObject());
  return true;
}

int Autoplay::Play(int levels) {
  if (StartUp(kStartFrames) < 0) {
    std::fprintf(stderr, "autoplay: start-up did not reach the game scene\n");
    return 1;
  }
  // A player takes a moment before the first tap; by then the analytics services have started
  // (they wait a second after consent), so the first level's reports are not lost.
  StepUntil(&AnalyticsReady, 10);
  AddressablesManager* packs = AddressablesManager::Instance();
  if (!packs) {
    std::fprintf(stderr, "autoplay: the game scene has no level-pack service\n");
    return 1;
  }
  ScopedConnection failures = packs->LoadFailedEvent.Subscribe([](bool) { ++failedDownloads; });
  for (int played = 1; played <= levels; ++played) {
    // Once the menu tutorial has begun, a start opens the menu: follow the tutorial while it
    // leads, then press the play button.
    if (StepUntil(&LevelModalOrMenuUp, 10) && MenuUp()) {
      ScriptedHands hands(backend_);
      if (!TutorialGuide::Follow(hands, kTutorialMoves) || !StepUntil(&MenuPlayButtonFree, 10)) {
        std::fprintf(stderr, "autoplay: the menu did not let the player play\n");
        return 1;
      }
      if (!PressPlayButton(played - 1, levels)) return kNoPack;
    }
    if (!StepUntil(&LevelOrModalUp, 10)) {
      std::fprintf(stderr, "autoplay: no level came up\n");
      return 1;
    }
    if (!LevelInPlay()) {
      // Every ordered level is won: the coming-soon modal's continue button starts a replay.
      const auto* button =
          WindowManager::GetGameWindow()->levelsWillSoon->GetComponentInChildren<Button>();
      const Vector2 centre =
          static_cast<RectTransform*>(button->transform())->ScreenRect().center();
      Tap(centre.x, centre.y);
      if (!StepUntil(&LevelInPlay, 10)) {
        std::fprintf(stderr, "autoplay: the replay did not load\n");
        return 1;
      }
    }
    GameController* controller = GameController::Instance();
    DifferencesLevel* level = controller->Level();
    const int position = controller->LevelIndex();
    const int pairs = level->totalDifferences;
    const std::string name = level->gameObject()->name;
    ScriptedHands hands(backend_);
    // A new player's first level leads through its tutorial before the rest is left to them.
    if (!TutorialGuide::Follow(hands, kTutorialMoves)) {
      std::fprintf(stderr, "autoplay: the tutorial of %s did not end\n", name.c_str());
      return 1;
    }
    for (const auto& trigger : level->components.upTriggers) {
      if (trigger->Triggered()) continue;
      hands.Tap(static_cast<RectTransform*>(trigger->transform())->ScreenRect().center());
    }
    if (!FinishWin(position)) {
      std::fprintf(stderr, "autoplay: %s was not won\n", name.c_str());
      return 1;
    }
    std::printf("Level %d (%s, %d differences): won after %.1f s of play\n", position, name.c_str(),
                pairs, controller->GameTime());
    // The menu tutorial may point the way to the menu instead of the next level: the player
    // follows it, and the next round's start presses play there.
    if (TutorialGuide::IsRunning()) {
      if (!TutorialGuide::Follow(hands, kTutorialMoves)) {
        std::fprintf(stderr, "autoplay: the menu tutorial did not end\n");
        return 1;
      }
      continue;
    }
    // From the last asked win too, as a player going on would; only a pack that cannot come
    // stops the bot early.
    if (!PressPlayButton(played, levels) && played < levels) return kNoPack;
  }
  const UserRecord& user = UserDBManager::user->Current();
  std::printf("Autoplay won %d levels; next position %d, %d levels completed in all.\n", levels,
              user.currentLevel.GetValue(), user.levelCompleteCount.GetValue());
  std::printf("Player data: %s/%s\n", Application::persistentDataPath().c_str(),
              UserDBManager::UserDBFilename);
  return 0;
}
