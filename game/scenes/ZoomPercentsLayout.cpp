/*
 * Builds a hidden root with one plate and label for each entry of the component's zooms, and
 * records both on the component.
 */
#include "game/scenes/ZoomPercentsLayout.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/gameplay/ZoomPercents.h"
#include "game/scenes/ModalLayout.h"
#include "game/scenes/UiRects.h"

namespace {
// The plate's size also sets its offset from the corner: -100 - 24 = -124 across and 42 + 24 = 66
// up.
constexpr Vector2 kPlateSize{200, 84};
}

ZoomPercents* ZoomPercentsLayout::Build(Transform* parent) {
  const ModalLayout kit;
  RectTransform* rect = UiRects::Stretched("Zoom Percents", parent);
  auto* percents = rect->gameObject()->AddComponent<ZoomPercents>();
  // Inside the picture's lower-right corner, clear of its edges.
  percents->positionsDelta = {-kPlateSize.x / 2 - 24, kPlateSize.y / 2 + 24, 0};
  // The number of plates follows the size of zooms. Labels are appended in the same order, so the
  // two lists run in parallel.
  for (size_t i = 0; i < percents->zooms.size(); ++i) {
    RectTransform* holder =
        UiRects::Centred("Zoom [" + std::to_string(i) + "]", rect, {}, kPlateSize);
    auto* plate = holder->gameObject()->AddComponent<Image>();
    plate->SetSprite(kit.UiSprite("counter_plate"));
    plate->raycastTarget = false;
    Text* label = ModalLayout::Label(holder, "", {}, kPlateSize - Vector2{24, 12}, 52);
    label->SetText("100 %");
    percents->zooms[i] = holder;
    percents->labels.emplace_back(label);
  }
  rect->gameObject()->SetActive(false);
  return percents;
}
