#pragma once
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/ImageColorByCurve.h"
#include "game/foundation/ImageColorLerp.h"
#include "game/foundation/ScalingByCurve.h"
#include "game/foundation/UIFader.h"

class AreaCompletePopup;
class LevelLoadBtn;
class OpenNewAreaPopup;
class StarCounter;
class TutorialMenuWindow;
class VFXPool;

// The menu's interface as its layout wires it, handed by the menu window to the meta controller.
struct MenuComponents {
  // The area's background sprite.
  Ref<Image> background;
  // Switched on to swallow every tap.
  Ref<Image> raycastBlockingImage;
  // The dimming layer behind popups, and its home parent.
  Ref<Image> fadeBackground;
  Ref<Transform> fadeParent;
  // Fades the upgrades popup out when a purchase closes it.
  Ref<::UIFader> UIFader;
  Ref<Moravine::Animations::ScalingByCurve> sizeUpCurve;
  Ref<Moravine::Animations::ScalingByCurve> sizeDownCurve;
  Ref<ImageColorByCurve> colorUpCurve;
  Ref<ImageColorByCurve> colorDownCurve;
  // Lerped down when a popup closes.
  Ref<ImageColorLerp> fadingShroud;
  Ref<RectTransform> settingsButtonHolder;
  Ref<Button> settingsButton;
  // The chest hint: how many hints the area pays.
  Ref<Text> rewardCountText;
  Ref<GameObject> chestHint;
  Ref<OpenNewAreaPopup> newAreaPopup;
  Ref<StarCounter> starCounter;
  // The play button of the upgrades popup.
  Ref<Button> metaInGameButton;
  // The upgrades popup and its content, which scales in and out.
  Ref<GameObject> metaBackground;
  Ref<GameObject> metaContent;
  Ref<Image> progressInPopupImageFill;
  Ref<Text> progressTextInPopup;
  Ref<Text> metaPopupTitle;
  Ref<GameObject> closeMetaPopupButton;
  Ref<AreaCompletePopup> areaCompletePopup;
  // The upgrade badge on the open-upgrades button.
  Ref<Image> notificationParent;
  Ref<Text> notificationText;
  // The menu's main buttons.
  Ref<RectTransform> buttonHolder;
  Ref<Button> inGameButton;
  Ref<Text> tmp_Level;
  // The open-upgrades button with the area's number and progress.
  Ref<Text> areaTextMetaButton;
  Ref<Text> progressTextMetaButton;
  Ref<Button> openMetaButton;
  Ref<Image> progressMetaButtonImageFill;
  Ref<Button> newAreaButton;
  Ref<ParticleSystem> newAreaButtonParticles;
  Ref<Button> areaListButton;
  Ref<Button> areaListButtonInUpgradePopup;
  Ref<GameObject> NotEnoughPopup;
  Ref<Transform> NotEnoughContent;
  // The level label of the upgrades popup's play button.
  Ref<Text> tmo_Level1;
  // Where the dimming layer goes while the not-enough popup is open.
  Ref<Transform> notEnoughFadeParent;
  // The images of the button group that fade with it, for the play button's online and offline
  // looks.
  std::vector<Ref<Image>> onlineStateAnimateImages;
  std::vector<Ref<Image>> offlineStateAnimateImages;
  // The play buttons' load logic: the menu's, and the upgrades popup's. The meta layer asks the
  // first whether it waits for the next level pack.
  Ref<LevelLoadBtn> levelLoadBtn;
  Ref<LevelLoadBtn> levelLoadBtnMeta;
  // The sparkles over built layers.
  Ref<VFXPool> layerStarsVfxPool;
  // The menu tutorial's part in the menu.
  Ref<TutorialMenuWindow> Tutorial;
};
