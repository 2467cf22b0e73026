#pragma once
#include <functional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/CurveAnimator.h"

// Moves an image's colour from startColor to endColor along the curve (clamped to 0..1). Besides
// the per-frame run it can play the curve as routines on the routine host, over several images
// and labels at once; those run side by side and go on while this object is inactive.
class ImageColorByCurve : public CurveAnimator {
 public:
  Color startColor = Color::white();
  Color endColor = Color::white();

  void StartAnimation(Image* image, std::function<void()> onComplete = nullptr);

  void StartRoutineAnimation(Image* image, std::function<void()> onComplete = nullptr);
  // Images go from startColor to endColor; labels keep their red, green and blue and take the
  // alpha from startColor's to endColor's.
  void StartRoutineAnimation(const std::vector<Image*>& images, const std::vector<Text*>& texts,
                             std::function<void()> onComplete = nullptr);
  void StartTargetColorRoutineAnimation(Image* targetImage, Color startColor, Color endColor,
                                        std::function<void()> onComplete = nullptr);
  // The label keeps the red, green and blue it has at the start, fades its alpha from
  // startColor's to endColor's, and ends fully opaque.
  void StartTextRoutineAnimation(Text* text, std::function<void()> onComplete = nullptr);

 protected:
  void Apply(float value) override;
  void OnRunEnd() override;

 private:
  struct ColorRun {
    AnimationCurve curve;
    Color from, to;
    std::vector<Ref<Image>> images;
    std::vector<Ref<Text>> texts;
    // The text routine: the labels' colours are read once at the start, and end opaque.
    bool textFromStart = false;
    std::function<void()> onComplete;
  };
  void RunOnHost(ColorRun run);
  static Routine ColorRoutine(ColorRun run);

  Ref<Image> _image;
  std::function<void()> _onComplete;
};
