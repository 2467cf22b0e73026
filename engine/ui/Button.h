#pragma once
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

// A selectable that raises onClick when clicked while interactable.
class Button : public Selectable, public IPointerClickHandler {
 public:
  UIEvent<> onClick;

  void OnPointerClick(PointerEventData& eventData) override;
};
