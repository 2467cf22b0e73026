#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

// The download's progress beside the play button: shown while a pack downloads, with its
// percentage written and drawn.
class ServerLoadWidget : public Component {
 public:
  Ref<GameObject> contentObj;
  Ref<Text> percentsText;
  Ref<Slider> downloadSlider;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnLoadStart(bool);
  void OnLoadProgress(float progress);
  void OnLoadEnd(bool);

  std::vector<ScopedConnection> _listeners;
};
