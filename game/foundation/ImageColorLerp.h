#pragma once
#include <functional>
#include <optional>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"

// Moves the colour of an image (or a sprite) linearly from one colour to another over
// lerpDuration. Its lerps run on the routine host, so a shroud goes on fading while this object
// is switched off; a new tracked lerp replaces the last one.
class ImageColorLerp : public Component {
 public:
  Ref<Image> targetImage;
  Ref<SpriteRenderer> targetSprite;
  Color startColor = Color(1, 1, 1, 0);
  Color endColor = Color(1, 1, 1, 1);
  float lerpDuration = 1;
  bool isLerpingOnEnable = true;
  bool isUsingImage = true;

  void StartImageColorLerp(Color from, Color to);
  void StartSpriteColorLerp(Color from, Color to);
  // From the image's colour now back to startColor.
  void LerpImageDown();
  void LerpSpriteDown();
  // From startColor to endColor, for the caller to run where it likes; not tracked here.
  Routine LerpImageColor();
  Routine LerpSpriteColor();

  void OnEnable() override;

 private:
  using ColorWriter = std::function<void(Color)>;
  ColorWriter ImageWriter() const;
  ColorWriter SpriteWriter() const;
  void StartTrackedLerp(ColorWriter write, Color from, Color to);
  // Colours given, or read from the lerp's component at every step when absent.
  static Routine Lerp(Ref<ImageColorLerp> owner, ColorWriter write, std::optional<Color> from,
                      std::optional<Color> to);

  RoutineHandle _currentLerp;
};
