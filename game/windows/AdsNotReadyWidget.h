#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

class BaseWindow;
class GameObject;

// The popup that says no rewarded advertisement is ready. It comes up when a hint or the
// times-up reward wanted one, and goes by its own button or as soon as any window is shown.
class AdsNotReadyWidget : public Component {
 public:
  // The popup itself.
  Ref<GameObject> adNotReadyWidget;

  void ShowAdNotReadyWidget();
  void CloseWidgetByBtn();
  void CloseAdNotReadyWidget(BaseWindow* shownWindow);

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Hide();

  ScopedConnection _hintConnection;
  ScopedConnection _timesUpConnection;
  ScopedConnection _windowShowConnection;
};
