#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "game/windows/BaseWindow.h"

class CanvasGroup;
class GameObject;
class ImageColorLerp;
class RectTransform;
class SettingsWindowParametres;
class Switcher;
class Text;
namespace Moravine::Animations {
class ScalingByCurve;
}

// The settings overlay, over the menu or over a level paused by the pause button: the music,
// sound and vibration switches (each saved at once), the language button, the support mail, the
// agreement, terms and privacy pages, the consent popup and the consent platform's choices, and
// inside a level the way to the menu through the quit window. Its layout follows the game or the
// menu layout asset. Once its close animation has begun it takes no further press, so a second
// press cannot close the window below it or unpause the level twice.
class SettingsWindow : public BaseWindow {
 public:
  // True when the window is enabled, false when it is disabled; the level's gestures stop
  // meanwhile.
  static inline Event<bool> onSettingsWindowWindowActivity;

  Ref<Switcher> soundSwitcher;
  Ref<Switcher> musicSwitcher;
  Ref<Switcher> vibrationSwitcher;
  Ref<GameObject> buttonBack;
  Ref<GameObject> buttonMainMenu;
  Ref<GameObject> privacySettings;
  Ref<Text> langText;
  // The dialog body, sized by the layout.
  Ref<RectTransform> modal;
  Ref<RectTransform> textButtonsParent;
  // Scaled away on close; its canvas group stops taking presses meanwhile.
  Ref<GameObject> content;
  Ref<CanvasGroup> contentGroup;
  std::shared_ptr<SettingsWindowParametres> androidGameParametres;
  std::shared_ptr<SettingsWindowParametres> androidMenuParametres;
  Ref<Moravine::Animations::ScalingByCurve> scalingDownAnimation;
  Ref<ImageColorLerp> fadingShroud;

  void OnChangeMusicSwitcherState(bool state);
  void OnChangeSoundSwitcherState(bool state);
  void OnChangeVibrationSwitcherState(bool state);

  void OnButtonBackClicked();
  void OnButtonMainMenuClicked();
  void OnButtonSwitchLanguageClicked();
  void OnButtonContactClicked();
  void OnButtonAgreementClicked();
  void OnButtonTermsClicked();
  void OnButtonPrivacyClicked();
  void OnConsentSettingsClicked();
  void OnPrivacySettingsClicked();

  // The support mail's address: "mailto:", the help record's address, its subject with the app
  // version and the device id, and its body.
  static std::string ContactMailAddress();
  // Form encoding with every space as "%20", so that mail clients show spaces, not "+".
  static std::string MyEscapeURL(const std::string& text);

  void OnWindowShow() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  void SetWindowParametres();
  void CloseWindow();

  ScopedConnection _musicConnection;
  ScopedConnection _soundConnection;
  ScopedConnection _vibrationConnection;
};
