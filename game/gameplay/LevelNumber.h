#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class ImageColorByCurve;
class Text;

// The level's position in the level order, above the pictures.
class LevelNumber : public Component {
 public:
  Ref<Text> label;
  Ref<ImageColorByCurve> colorUpCurve;

  void Init();
  void Animate();
};
