#pragma once
#include <map>
#include <optional>
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

class BaseWindow;
class GameWindow;
class MenuWindow;

// Knows every window of the game scene by its exact class and keeps the stack of open windows,
// whose top is the current window. On the scene's first frame it opens the menu or the level.
class WindowManager : public Component {
 public:
  // Every window of the scene, one per class; exclusive shows visit them in this order.
  std::vector<Ref<BaseWindow>> windows;

  // The current window after every show that did not merely re-activate it (none when the top of
  // the stack is empty).
  static inline Event<BaseWindow*> onWindowShow;

  static void Init(WindowManager* windowManager);
  // Exclusive (closing the other windows) or as an overlay above the current one.
  template <class T>
  static void ShowWindow(bool closeOther) {
    ShowWindow(std::type_index(typeid(T)), closeOther);
  }
  static void ShowWindow(std::type_index window, bool closeOther);
  static void CloseCurrentWindow();
  // Takes the current window off the stack without closing it.
  static void RemoveWindowFromOpenedList(BaseWindow* baseWindow);
  // Back navigation: shows exclusively the window that the last exclusive show closed.
  static void OnBackButtonClicked();
  template <class T>
  static T* GetWindowInstance() {
    return static_cast<T*>(GetWindowInstance(std::type_index(typeid(T))));
  }
  static BaseWindow* GetWindowInstance(std::type_index window);
  static GameWindow* GetGameWindow();
  static MenuWindow* GetMenuWindow();
  static BaseWindow* CurrentWindow();

  void Start() override;
  void OnDestroy() override;

 private:
  static void EnsureRegistration();
  static void RaiseWindowShow();
  static void RemoveFromOpened(const BaseWindow* window);
  static void EndOfRun();

  static inline Ref<WindowManager> instance;
  static inline std::map<std::type_index, Ref<BaseWindow>> _windowDict;
  static inline std::vector<Ref<BaseWindow>> _openedWindows;
  static inline std::optional<std::type_index> _prevWindow;
};
