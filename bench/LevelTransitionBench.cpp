// The main thread's time of every frame while the player goes through ten levels in the real
// window (OpenGL, hidden, at the game's full 1080x1920; on a virtual display when there is none):
// each level won by mouse clicks, the level-complete window's continue button clicked, the next
// level taken. Reported as the worst frame and the 99th percentile, in wall and CPU time of the
// main thread; a hitch is a frame over 16.67 ms. Timing starts once the first level's tutorial,
// followed as a new player does, has ended.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "BenchWindow.h"
#include "app/GameStart.h"
#include "app/TutorialGuide.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Configuration.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/res/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/gameplay/DifferenceTrigger.h"
#include "game/gameplay/DifferencesLevel.h"
#include "game/gameplay/GameController.h"
#include "game/windows/CompleteLevelWindow.h"
#include "game/windows/RateUsWindow.h"
#include "game/windows/WindowManager.h"
#include "support/ConsentAnswers.h"
#include "support/XvfbDisplay.h"

namespace {
namespace fs = std::filesystem;
constexpr int kTransitions = 10;
// Generous bounds in frames of 1/60 s for the start-up and for a win's animations.
constexpr int kStartFrames = 60 * 30;
constexpr int kWinFrames = 60 * 30;
// Frames the last level is watched after it came up, so its first uploads and layout count.
constexpr int kSettleFrames = 60;

double ThreadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

class Transitions {
 public:
  explicit Transitions(SdlBackend& window) : window_(window) {}

  // One frame, timed on the main thread.
  void Step() {
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = ThreadCpuSeconds();
    Engine::Step();
    wallMs_.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
    cpuMs_.push_back((ThreadCpuSeconds() - cpuStart) * 1000);
  }

  // The player accepts the consent screens that come up on the way and declines to rate the
  // game, by clicking.
  bool StepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int frame = 0; frame < maxFrames && !done(); ++frame) {
      if (const Button* accept = ConsentAnswers::PopupAccept()) {
        Click(accept->gameObject());
      } else if (const CmpFirstLayer* dialog = ConsentAnswers::PlatformDialog()) {
        Click(dialog->acceptAllButton->gameObject());
      } else if (const GameObject* later = RateUsExit()) {
        Click(later);
      } else {
        Step();
      }
    }
    return done();
  }

  // A left click through the window: press and release a frame apart.
  void Click(Vector2 at) {
    window_.InjectMouseMove(at);
    window_.InjectMouseButton(at, true);
    Step();
    window_.InjectMouseButton(at, false);
    Step();
  }
  void Click(const GameObject* target) {
    Click(static_cast<const RectTransform*>(target->transform())->ScreenRect().center());
  }
  // Two fingers through the window, as a touch screen delivers them.
  void Pinch(Vector2 centre) {
    PlayerHands::PinchFrames(centre, [this](InputEvent::Kind phase, Vector2 first, Vector2 second) {
      window_.InjectFinger(0, first, phase);
      window_.InjectFinger(1, second, phase);
      Step();
    });
  }

  static const GameObject* RateUsExit() {
    auto* rateUs = WindowManager::GetWindowInstance<RateUsWindow>();
    if (!rateUs || !rateUs->gameObject()->activeInHierarchy()) return nullptr;
    for (const Button* button : rateUs->GetComponentsInChildren<Button>()) {
      if (button->gameObject()->name == "Button button_secondary") return button->gameObject();
    }
    return nullptr;
  }

  static DifferencesLevel* LevelInPlay() {
    GameController* controller = GameController::Instance();
    return controller && controller->IsInGame() ? controller->Level() : nullptr;
  }

  // The level-complete window once its continue button takes clicks.
  static Button* ContinueButton() {
    auto* complete = WindowManager::GetWindowInstance<CompleteLevelWindow>();
    if (!complete || !complete->gameObject()->activeInHierarchy() || !complete->AreButtonsShown())
      return nullptr;
    Button* button = complete->components.continueButton.get();
    return button && button->interactable ? button : nullptr;
  }

  // Wins the level in play by clicking every difference, then continues to the next one.
  bool WinAndContinue(std::string& error) {
    DifferencesLevel* level = LevelInPlay();
    const int id = GameController::Instance()->LevelID();
    for (const auto& trigger : level->components.upTriggers) {
      if (trigger && !trigger->Triggered()) Click(trigger->gameObject());
    }
    if (!StepUntil([] { return ContinueButton() != nullptr; }, kWinFrames)) {
      error = "level " + std::to_string(id) + " was not won";
      return false;
    }
    Click(ContinueButton()->gameObject());
    if (!StepUntil([id] { return LevelInPlay() && GameController::Instance()->LevelID() != id; },
                   kStartFrames)) {
      error = "no level came after level " + std::to_string(id);
      return false;
    }
    return true;
  }

  void ClearTimes() {
    wallMs_.clear();
    cpuMs_.clear();
  }
  static double Worst(const std::vector<double>& ms) {
    return ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end());
  }
  // The smallest time that at least 99 % of the frames stay within.
  static double Percentile99(std::vector<double> ms) {
    if (ms.empty()) return 0;
    std::sort(ms.begin(), ms.end());
    const size_t rank = (ms.size() * 99 + 99) / 100;
    return ms[std::min(rank, ms.size()) - 1];
  }
  const std::vector<double>& wallMs() const { return wallMs_; }
  const std::vector<double>& cpuMs() const { return cpuMs_; }

 private:
  SdlBackend& window_;
  std::vector<double> wallMs_;
  std::vector<double> cpuMs_;
};

// The tutorial's moves, made through the window.
class Hands : public PlayerHands {
 public:
  explicit Hands(Transitions& run) : run_(run) {}
  void Tap(Vector2 at) override { run_.Click(at); }
  void Pinch(Vector2 centre) override { run_.Pinch(centre); }
  void Wait() override { run_.Step(); }

 private:
  Transitions& run_;
};

void BM_TenLevelTransitions(benchmark::State& state) {
  XvfbDisplay display;
  if (!display.ready()) {
    state.SkipWithError(display.error().c_str());
    return;
  }
  SdlBackend::Options options;
  options.output = SdlBackend::Options::Output::HiddenWindow;
  options.fixedFrameDelta = 1.0 / 60.0;
  options.audio = false;
  options.openUrls = false;
  const fs::path data = fs::temp_directory_path() / "quillane-bench-transitions";
  for (auto _ : state) {
    fs::remove_all(data);
    Configuration::Clear();
    Configuration::Set({{"dataFolder", data.string()}});
    Resources::SetRoots({fs::path(QUILLANE_ASSETS_DIR) / "Resources",
                         fs::path(QUILLANE_GENERATED_DIR) / "Resources"});
    std::unique_ptr<SdlBackend> backend = OpenBenchWindow(options, state);
    if (!backend) return;
    SdlBackend& window = *backend;
    Engine::Start(std::move(backend));
    StartGame();
    Transitions run(window);
    if (!run.StepUntil([] { return Transitions::LevelInPlay() != nullptr; }, kStartFrames)) {
      state.SkipWithError("start-up did not bring a level into play");
      Engine::Shutdown();
      return;
    }
    // The start-up's frames and the tutorial's are not transitions.
    Hands hands(run);
    if (TutorialGuide::IsRunning() && !TutorialGuide::Follow(hands, kWinFrames)) {
      state.SkipWithError("the first level's tutorial did not end");
      Engine::Shutdown();
      return;
    }
    for (int i = 0; i < kSettleFrames; ++i) run.Step();
    run.ClearTimes();
    std::string error;
    for (int i = 0; i < kTransitions; ++i) {
      if (!run.WinAndContinue(error)) {
        state.SkipWithError(error.c_str());
        Engine::Shutdown();
        return;
      }
    }
    for (int i = 0; i < kSettleFrames; ++i) run.Step();
    state.counters["frames"] = static_cast<double>(run.wallMs().size());
    state.counters["worst_ms"] = Transitions::Worst(run.wallMs());
    state.counters["p99_ms"] = Transitions::Percentile99(run.wallMs());
    state.counters["cpu_worst_ms"] = Transitions::Worst(run.cpuMs());
    state.counters["cpu_p99_ms"] = Transitions::Percentile99(run.cpuMs());
    state.SetLabel(window.rendererName() + " " + std::to_string(window.outputWidth()) + "x" +
                   std::to_string(window.outputHeight()));
    Engine::Shutdown();
  }
  fs::remove_all(data);
}
BENCHMARK(BM_TenLevelTransitions)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
}  // namespace
