#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace Moravine::Animations {

// The load screen's images that its animations colour.
struct LoadScreenComponents {
  Ref<Image> flares;
  Ref<Image> nameImage;
  Ref<Image> nameDescription;
  Ref<Image> magnifierImage;
};

}  // namespace Moravine::Animations
