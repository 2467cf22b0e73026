/*
 * Pairs four curve animations with the images they colour and starts the complete pairs in one
 * pass.
 */
#include "game/foundation/LoadScreenAnimations.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace Moravine::Animations {

void LoadScreenAnimations::Start() {
  // The table points at the Ref members instead of copying them, so the loop needs one dereference
  // to test a Ref and a get() to reach the image.
  const std::pair<const Ref<ImageColorByCurve>*, const Ref<Image>*> runs[] = {
      {&flaresAnimation, &components.flares},
      {&nameAnimation, &components.nameImage},
      {&descriptionAnimation, &components.nameDescription},
      {&magnifierAnimation, &components.magnifierImage},
  };
  for (const auto& [animation, image] : runs) {
    if (!*animation || !*image) {
      // A missing part leaves its animation out; the others still play.
      Debug::LogError("LoadScreenAnimations on '" + gameObject()->name +
                      "': an animation or its image is not set");
      continue;
    }
    (*animation)->StartAnimation(image->get());
  }
}

}  // namespace Moravine::Animations
