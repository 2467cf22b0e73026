#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Image;

// A fill bar: the progress image fills from 0 to 1 over its background, in the colours set for
// the two.
class LoadingBar : public Component {
 public:
  Ref<Image> background;
  Ref<Image> progressImage;
  Color backgroundColor = Color::white();
  Color progressImageColor = Color::white();
  float progress = 0;

  // Clamped to [0, 1].
  void SetProgress(float value);
  // Gives both images their colours and shows the current progress again, as the editor does
  // when the values change.
  void ApplyEditorValues();
};
