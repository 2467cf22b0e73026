#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/foundation/ImageColorByCurve.h"
#include "game/foundation/LoadScreenComponents.h"

namespace Moravine::Animations {

// Starts the load screen's four colour animations on the first frame: flares, name, description,
// magnifier, in that order, none with a completion callback.
class LoadScreenAnimations : public Component {
 public:
  Ref<ImageColorByCurve> flaresAnimation;
  Ref<ImageColorByCurve> nameAnimation;
  Ref<ImageColorByCurve> descriptionAnimation;
  Ref<ImageColorByCurve> magnifierAnimation;
  LoadScreenComponents components;

  void Start() override;
};

}  // namespace Moravine::Animations
