#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/foundation/ProgressBarWithText.h"
#include "game/meta/AreaItemState.h"

// One area's card in the area list: its picture, title plate, number and name, and the
// decoration of its state (a lock, the progress, a checkmark).
class AreaListItem : public Component {
 public:
  Ref<Text> _areaNumberText;
  Ref<Text> _areaTittleText;
  Ref<Image> _tittleImage;
  Ref<Image> _backgroundImage;
  Ref<GameObject> _blockObject;
  Ref<GameObject> _progressStateObject;
  Ref<GameObject> _completeStateObject;
  Ref<Code::UI::ProgressBarWithText> _progressBar;
  Ref<Button> _showButton;

  AreaItemState state() const { return _state; }

  // callback answers a tap on a finished area, progressCallback one on the current area.
  void SetButtonCallback(std::function<void()> callback, std::function<void()> progressCallback);
  void OnButtonClick();
  void Completed(std::shared_ptr<Sprite> mainSprite, std::shared_ptr<Sprite> tittleSprite,
                 const std::string& areaTittle, const std::string& areaNumberText);
  // The progress reads upgraded of stageCount layers.
  void InProgress(std::shared_ptr<Sprite> mainSprite, std::shared_ptr<Sprite> tittleSprite,
                  const std::string& areaTittle, const std::string& areaNumberText,
                  int getUpgradedCount, int stageCount);
  void Blocked(std::shared_ptr<Sprite> mainSprite, std::shared_ptr<Sprite> tittleSprite,
               const std::string& areaTittle, const std::string& areaNumberText);

 private:
  void Fill(AreaItemState state, std::shared_ptr<Sprite> mainSprite,
            std::shared_ptr<Sprite> tittleSprite, const std::string& areaTittle,
            const std::string& areaNumberText);

  std::function<void()> _onCompleteClick;
  std::function<void()> _onProgressClick;
  AreaItemState _state = AreaItemState::Blocked;
};
