#pragma once
#include "engine/core/Vector.h"
#include "engine/res/ScriptableObject.h"
#include "game/foundation/ISettingsWindowParametres.h"

// A settings-window layout asset; every field is set by the asset alone. The layouts live under
// "Settings/SettingsWindow/" as androidGameParametres, androidMenuParametres, iosGameParametres
// and iosMenuParametres.
class SettingsWindowParametres : public ScriptableObject, public ISettingsWindowParametres {
 public:
  void Deserialize(const nlohmann::json& stored) override;

  Vector3 ModalSize() const override { return modalSize; }
  Vector3 TextButtonsLocalPosition() const override { return textButtonsLocalPosition; }
  bool IsContinueButtonActive() const override { return isContinueButtonActive; }

  Vector3 modalSize;
  Vector3 textButtonsLocalPosition;
  bool isContinueButtonActive = false;
};
