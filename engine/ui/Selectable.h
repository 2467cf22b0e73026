#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventSystemHandlers.h"

class Graphic;

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

struct ColorBlock {
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.784f, 0.784f, 0.784f, 1};
  Color selectedColor{0.96f, 0.96f, 0.96f, 1};
  Color disabledColor{0.784f, 0.784f, 0.784f, 0.5f};
  float colorMultiplier = 1;
};

// A control the player presses. It is interactable when its own switch and every canvas group
// above it allow; it tints its target graphic by its state each frame.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  enum class Transition { None, ColorTint };

  bool interactable = true;
  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  // When unset at creation, the graphic on the same object.
  Ref<Graphic> targetGraphic;

  bool IsInteractable() const;
  SelectionState currentSelectionState() const;

  void Awake() override;
  void OnDisable() override;
  void LateUpdate() override;
  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;

 private:
  bool pointerDown_ = false;
};
