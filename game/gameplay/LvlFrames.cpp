/*
 * Writes each entry's colour into its frame image whenever the component is enabled.
 */
#include "game/gameplay/LvlFrames.h"

#include "engine/ui/Image.h"

void LvlFrames::OnEnable() {
  for (const auto* frames : {&upperFrames, &downFrames}) {
    for (const FrameParametres& p : *frames) {
      if (p.frame) p.frame->color = p.color;
    }
  }
}
