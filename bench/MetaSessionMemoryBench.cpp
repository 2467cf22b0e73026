// The game's private memory in its window over a short session with the meta layer: a level won
// by clicks, the menu opened from the level-complete window, a layer bought and built, and the
// area list opened. It reports the peak and the last of the "Anonymous" line of
// /proc/self/smaps_rollup, read every frame. The window needs a display; without one run it as
//   xvfb-run -a build/default/bench/MetaSessionMemoryBench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "BenchWindow.h"
#include "app/GameStart.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Configuration.h"
#include "engine/core/Engine.h"
#include "engine/device/Application.h"
#include "engine/res/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "game/gameplay/DifferenceTrigger.h"
#include "game/gameplay/DifferencesLevel.h"
#include "game/gameplay/GameController.h"
#include "game/meta/AreaListHandler.h"
#include "game/meta/MetaController.h"
#include "game/persistence/UserDBManager.h"
#include "game/windows/CompleteLevelWindow.h"
#include "game/windows/MenuWindow.h"
#include "game/windows/WindowManager.h"
#include "support/ConsentAnswers.h"

namespace {
namespace fs = std::filesystem;

constexpr int kFramesPerSecond = 60;
// Enough stars for the area's first card and then some.
constexpr int kStars = 5;

long AnonymousKilobytes() {
  std::ifstream rollup("/proc/self/smaps_rollup");
  std::string line;
  while (std::getline(rollup, line)) {
    if (line.rfind("Anonymous:", 0) == 0) {
      std::istringstream value(line.substr(10));
      long kilobytes = 0;
      value >> kilobytes;
      return kilobytes;
    }
  }
  return 0;
}

// The game in its window, every frame measured.
class Session {
 public:
  explicit Session(SdlBackend* backend) : backend_(backend) {}

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      Engine::Step();
      last_ = AnonymousKilobytes();
      peak_ = std::max(peak_, last_);
    }
  }
  void Seconds(double seconds) { Step(static_cast<int>(seconds * kFramesPerSecond)); }
  // The player accepts the consent screens that come up on the way, by clicking.
  bool Until(const std::function<bool()>& done, double seconds) {
    for (int frame = 0; frame < seconds * kFramesPerSecond && !done(); ++frame) {
      if (const Button* accept = ConsentAnswers::PopupAccept()) {
        Click(accept);
      } else if (const CmpFirstLayer* dialog = ConsentAnswers::PlatformDialog()) {
        Click(dialog->acceptAllButton.get());
      } else {
        Step();
      }
    }
    return done();
  }
  // A left click at the middle of the object, as the desktop delivers one.
  void Click(const Component* target) {
    const Vector2 at = static_cast<RectTransform*>(target->transform())->ScreenRect().center();
    backend_->InjectMouseMove(at);
    backend_->InjectMouseButton(at, true);
    Step();
    backend_->InjectMouseButton(at, false);
    Step();
  }

  long peak() const { return peak_; }
  long last() const { return last_; }

 private:
  SdlBackend* backend_;
  long peak_ = 0;
  long last_ = 0;
};

DifferencesLevel* LevelInPlay() {
  GameController* controller = GameController::Instance();
  return controller && controller->IsInGame() ? controller->Level() : nullptr;
}

// A player who has won the first level and finished the menu tutorial, on to the second level
// with a few stars.
void PrepareProfile() {
  UserRecord& user = UserDBManager::user->Current();
  user.isMenuTutorialComplete = true;
  user.levelCompleteCount = SafeInt(1);
  user.currentLevel = SafeInt(2);
  user.starsCount = SafeInt(kStars);
  user.Save();
}

bool PlaySession(Session& session, std::string& failure) {
  if (!session.Until([] { return UserDBManager::WasInited(); }, 30)) {
    failure = "the player's data never loaded";
    return false;
  }
  PrepareProfile();
  if (!session.Until([] { return LevelInPlay() != nullptr; }, 30)) {
    failure = "no level came up";
    return false;
  }
  session.Seconds(1);
  for (const auto& trigger : LevelInPlay()->components.upTriggers) session.Click(trigger.get());
  auto* complete = WindowManager::GetWindowInstance<CompleteLevelWindow>();
  if (!session.Until([complete] { return complete->AreButtonsShown(); }, 30)) {
    failure = "the level was not won";
    return false;
  }
  session.Seconds(1);
  session.Click(complete->components.mainMenuButton.get());
  MenuWindow* menu = WindowManager::GetMenuWindow();
  if (!session.Until([menu] { return WindowManager::CurrentWindow() == menu; }, 5)) {
    failure = "the menu did not open";
    return false;
  }
  session.Seconds(2);
  session.Click(menu->menuComponents.openMetaButton.get());
  session.Seconds(1);
  MetaController* meta = menu->metaController.get();
  const auto cards = meta->_queue->GetActiveQuests();
  if (cards.empty()) {
    failure = "the upgrades popup dealt no card";
    return false;
  }
  session.Click(cards.front()->upgradeButtonInPopup.get());
  session.Seconds(4);
  if (meta->GetCompletedCount() != 1) {
    failure = "the card was not bought";
    return false;
  }
  session.Click(menu->menuComponents.areaListButton.get());
  session.Seconds(3);
  return true;
}

void BM_MetaSession(benchmark::State& state) {
  if (const char* display = std::getenv("DISPLAY"); !display || !*display) {
    state.SkipWithError("needs a display: run it under xvfb-run -a");
    return;
  }
  const fs::path data = fs::temp_directory_path() / "quillane-bench-meta-session";
  fs::remove_all(data);
  for (auto _ : state) {
    Configuration::Set({{"dataFolder", data.string()}});
    Resources::SetRoots({fs::path(QUILLANE_ASSETS_DIR) / "Resources",
                         fs::path(QUILLANE_GENERATED_DIR) / "Resources"});
    Application::Reset();
    Screen::Reset();
    SdlBackend::Options options;
    options.output = SdlBackend::Options::Output::Window;
    options.fixedFrameDelta = 1.0 / kFramesPerSecond;
    options.openUrls = false;
    std::unique_ptr<SdlBackend> backend = OpenBenchWindow(options, state);
    if (!backend) return;
    Session session(backend.get());
    Engine::Start(std::move(backend));
    StartGame();
    std::string failure;
    const bool played = PlaySession(session, failure);
    Engine::Shutdown();
    if (!played) {
      state.SkipWithError(failure.c_str());
      return;
    }
    state.counters["peak_anonymous_MB"] = static_cast<double>(session.peak()) / 1024;
    state.counters["end_anonymous_MB"] = static_cast<double>(session.last()) / 1024;
  }
  fs::remove_all(data);
}
BENCHMARK(BM_MetaSession)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
}  // namespace
