#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Code::UI {

// A filled image for the progress and a label beside it with whatever text the caller gives.
class ProgressBarWithText : public Component {
 public:
  Ref<Image> _fill;
  Ref<Text> _text;
  float _value = 0;

  void SetProgress(float value, const std::string& text);
};

}  // namespace Code::UI
