/*
 * Keeps the registry of the scene's windows and the stack that decides which one is current.
 * Exclusive shows walk the scene's list and close the rest, while overlays are looked up in the
 * registry and pushed on top. Registration happens in Start, or earlier if another object asks for
 * a window first. The registry, the stack and the remembered previous window are static, so they
 * outlive the component and are emptied by the reset hook.
 */
#include "game/windows/WindowManager.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/GameWindow.h"
#include "game/persistence/UserDBManager.h"
#include "game/windows/BaseWindow.h"
#include "game/windows/MenuWindow.h"

void WindowManager::Init(WindowManager* windowManager) {
  // The static makes the hook register once per process, however often Init is called.
  static const bool registered = (Engine::AddResetHook(&EndOfRun), true);
  (void)registered;
  // The first manager to register stays until it is destroyed, so Start may call this again after
  // an early registration without hiding windows already open.
  if (instance) return;
  instance = windowManager;
  // A game scene loaded again brings new windows of the same classes; the registry and the
  // stack must not keep those of the scene that was unloaded.
  _windowDict.clear();
  std::erase_if(_openedWindows, [](const Ref<BaseWindow>& window) { return !window; });
  for (const auto& window : windowManager->windows) {
    if (!window) continue;
    // The key is the object's actual class, not BaseWindow. If two windows share a class, emplace
    // keeps the first.
    _windowDict.emplace(std::type_index(typeid(*window)), window);
    window->gameObject()->SetActive(false);
  }
}

void WindowManager::EnsureRegistration() {
  if (instance) return;
  if (auto* found = FindObjectOfType<WindowManager>(true)) Init(found);
}

void WindowManager::ShowWindow(std::type_index window, bool closeOther) {
  EnsureRegistration();
  BaseWindow* current = CurrentWindow();
  if (current && closeOther) {
    _prevWindow = std::type_index(typeid(*current));
    if (*_prevWindow == window) {
      // The requested window is already on top, so it is only re-activated: nothing closes and
      // onWindowShow is not raised.
      current->OnWindowActivate();
      return;
    }
    current->Close();
    RemoveWindowFromOpenedList(current);
  }
  if (closeOther) {
    if (!instance) return;
    for (const auto& entry : instance->windows) {
      if (!entry) continue;
      if (std::type_index(typeid(*entry)) == window) {
        // Show comes before the push, so code that runs inside it does not yet find this window on
        // the stack.
        entry->Show();
        const bool stacked =
            std::find(_openedWindows.begin(), _openedWindows.end(), entry) != _openedWindows.end();
        // A window already stacked keeps its place instead of being entered twice, and a permanent
        // one is shown here without being stacked.
        if (!entry->isPermanent && !stacked) _openedWindows.push_back(entry);
      } else if (!entry->isPermanent) {
        // The other windows are closed whether stacked or not; permanent ones are left alone.
        entry->Close();
        RemoveFromOpened(entry.get());
      }
    }
    RaiseWindowShow();
    return;
  }
  auto found = _windowDict.find(window);
  if (found == _windowDict.end() || !found->second) {
    Debug::LogError(std::string("ShowWindow: no window of class ") + window.name() +
                    " is registered");
    return;
  }
  found->second->Show();
  if (std::find(_openedWindows.begin(), _openedWindows.end(), found->second) ==
      _openedWindows.end()) {
    _openedWindows.push_back(found->second);
  }
  RaiseWindowShow();
}

void WindowManager::RaiseWindowShow() {
  if (onWindowShow.HasSubscribers()) onWindowShow.Invoke(CurrentWindow());
}

void WindowManager::CloseCurrentWindow() {
  BaseWindow* current = CurrentWindow();
  if (!current) return;
  current->Close();
  RemoveWindowFromOpenedList(current);
}

void WindowManager::RemoveWindowFromOpenedList(BaseWindow* baseWindow) {
  // Pops only if the window is still on top, so one opened while this one was closing is not
  // removed by mistake.
  if (!_openedWindows.empty() && _openedWindows.back().get() == baseWindow) {
    _openedWindows.pop_back();
  }
}

void WindowManager::OnBackButtonClicked() {
  // The show remembers the window it closes, so pressing back repeatedly switches between the same
  // two windows.
  if (_prevWindow) ShowWindow(*_prevWindow, true);
}

BaseWindow* WindowManager::GetWindowInstance(std::type_index window) {
  EnsureRegistration();
  if (!instance) return nullptr;
  for (const auto& entry : instance->windows) {
    // Only an exact class matches, which makes the static_cast in the template valid.
    if (entry && std::type_index(typeid(*entry)) == window) return entry.get();
  }
  return nullptr;
}

GameWindow* WindowManager::GetGameWindow() { return GetWindowInstance<GameWindow>(); }
MenuWindow* WindowManager::GetMenuWindow() { return GetWindowInstance<MenuWindow>(); }

BaseWindow* WindowManager::CurrentWindow() {
  // The top entry may refer to a destroyed window, so null is possible even when the stack is not
  // empty.
  return _openedWindows.empty() ? nullptr : _openedWindows.back().get();
}

void WindowManager::RemoveFromOpened(const BaseWindow* window) {
  _openedWindows.erase(
      std::remove_if(_openedWindows.begin(), _openedWindows.end(),
                     [window](const Ref<BaseWindow>& w) { return !w || w.get() == window; }),
      _openedWindows.end());
}

void WindowManager::Start() {
  // The game scene needs the user data, so without it the first scene is loaded instead.
  if (!UserDBManager::WasInited()) {
    SceneManager::LoadScene(0);
    return;
  }
  Init(this);
  if (CurrentWindow()) return;
  const UserRecord& user = UserDBManager::user->Current();
  // With the menu tutorial started, two completed levels open the menu; with one, play goes
  // straight to the level.
  if (user.isMenuTutorialStarted && user.levelCompleteCount.GetValue() >= 2) {
    ShowWindow<MenuWindow>(true);
    return;
  }
  if (auto* controller = GameController::Instance()) {
    controller->Init();
    controller->UpdateLevelIndex(0, false);
    controller->PrepareLevel();
    controller->LoadNextLevel(false);
  }
  ShowWindow<GameWindow>(true);
}

void WindowManager::OnDestroy() {
  // Only the registered manager clears the reference, so destroying a second one does no harm. The
  // next scene can then register its own windows.
  if (instance.get() == this) instance = nullptr;
}

void WindowManager::EndOfRun() {
  instance = nullptr;
  _windowDict.clear();
  _openedWindows.clear();
  _prevWindow.reset();
}
