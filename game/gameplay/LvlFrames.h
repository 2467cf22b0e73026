/*
 * Pairs frame images with colours in an upper and a lower list.
 */
#pragma once
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Image;

// Tints the frames around the two pictures.
class LvlFrames : public Component {
 public:
  // An entry whose frame is not set is skipped.
  struct FrameParametres {
    Ref<Image> frame;
    Color color;
  };
  std::vector<FrameParametres> upperFrames;
  std::vector<FrameParametres> downFrames;

  void OnEnable() override;
};
