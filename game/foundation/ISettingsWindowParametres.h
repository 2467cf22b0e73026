#pragma once
#include "engine/core/Vector.h"

// A layout of the settings window.
class ISettingsWindowParametres {
 public:
  virtual ~ISettingsWindowParametres() = default;
  // The panel's size; its x and y are used.
  virtual Vector3 ModalSize() const = 0;
  virtual Vector3 TextButtonsLocalPosition() const = 0;
  // Whether the window shows its back button.
  virtual bool IsContinueButtonActive() const = 0;
};
