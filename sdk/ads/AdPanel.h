#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Text;

// A full-screen advertisement as the ad SDK draws it over the game: the creative with its
// network's name, a countdown, and a close button. The whole panel takes every tap: a tap on the
// creative is a click on the advertisement, a tap on the close button closes it. An interstitial
// shows its close button once the countdown has run out; a rewarded advertisement shows it from
// the start (closing early forfeits the reward) and grants the reward when the countdown ends.
// The countdown runs in unscaled time, as the platform's own view does whatever the game's time
// scale is. Not done: a real creative (picture or video), sound, the advertiser's page on a click.
class AdPanel : public Component {
 public:
  struct Viewing {
    bool rewarded = false;
    std::string networkName;
    float seconds = 5;
    std::function<void()> onClick;
    std::function<void()> onCountdownEnd;
    std::function<void()> onClose;
  };

  // Builds the panel on the ad overlay and starts its countdown.
  static AdPanel* Open(Viewing viewing);
  // The panel on screen, or null.
  static AdPanel* Current();

  GameObject* closeButton() const { return _closeButton.get(); }
  GameObject* creative() const { return _creative.get(); }
  bool rewarded() const { return _viewing.rewarded; }
  float secondsLeft() const { return _secondsLeft; }

  void Update() override;

 private:
  void Build();
  void ShowCountdown();
  void Close();

  Viewing _viewing;
  float _secondsLeft = 0;
  bool _countdownDone = false;
  Ref<GameObject> _closeButton;
  Ref<GameObject> _creative;
  Ref<Text> _countdown;
};
