/*
 * Blends colours along a curve in two ways. StartAnimation uses the inherited per-frame run, which
 * calls Apply and OnRunEnd on this object and serves one image at a time. The routine variants
 * pack their targets, colours and curve into a ColorRun that RunOnHost starts on ActiveObject, so
 * several can play at once without touching this object's run state.
 */
#include "game/foundation/ImageColorByCurve.h"

#include "engine/core/Debug.h"
#include "engine/core/Mathf.h"
#include "engine/time/Time.h"
#include "game/foundation/ActiveObject.h"
#include "game/foundation/CurveExtensions.h"

// Image and callback are set before BeginRun because the run's hooks read them. A start during a
// run replaces both, and the earlier callback is dropped.
void ImageColorByCurve::StartAnimation(Image* image, std::function<void()> onComplete) {
  _image = image;
  _onComplete = std::move(onComplete);
  BeginRun();
}

void ImageColorByCurve::Apply(float value) {
  // The clamp keeps a curve that overshoots from pushing the colour past either end.
  if (_image) _image->color = Color::LerpUnclamped(startColor, endColor, Mathf::Clamp01(value));
}

void ImageColorByCurve::OnRunEnd() {
  // Taken before it runs, so that a start made inside the callback keeps its own callback.
  auto onComplete = std::move(_onComplete);
  // A moved-from std::function may still hold something, so it is emptied explicitly.
  _onComplete = nullptr;
  if (onComplete) onComplete();
}

void ImageColorByCurve::StartRoutineAnimation(Image* image, std::function<void()> onComplete) {
  RunOnHost({curve, startColor, endColor, {image}, {}, false, std::move(onComplete)});
}

void ImageColorByCurve::StartRoutineAnimation(const std::vector<Image*>& images,
                                              const std::vector<Text*>& texts,
                                              std::function<void()> onComplete) {
  ColorRun run{curve, startColor, endColor, {}, {}, false, std::move(onComplete)};
  for (Image* image : images) run.images.emplace_back(image);
  for (Text* text : texts) run.texts.emplace_back(text);
  RunOnHost(std::move(run));
}

// The colour parameters hide the members of the same name; only the curve comes from this object.
void ImageColorByCurve::StartTargetColorRoutineAnimation(Image* targetImage, Color startColor,
                                                         Color endColor,
                                                         std::function<void()> onComplete) {
  RunOnHost({curve, startColor, endColor, {targetImage}, {}, false, std::move(onComplete)});
}

void ImageColorByCurve::StartTextRoutineAnimation(Text* text, std::function<void()> onComplete) {
  RunOnHost({curve, startColor, endColor, {}, {text}, true, std::move(onComplete)});
}

// Without a host the run is dropped after the log and its onComplete is not called, so callers
// must not rely on it to continue.
void ImageColorByCurve::RunOnHost(ColorRun run) {
  ActiveObject* host = ActiveObject::Instance();
  if (!host) {
    Debug::LogError("ImageColorByCurve on '" + gameObject()->name +
                    "': no routine host (ActiveObject) in the scene");
    return;
  }
  host->StartCoroutine(ColorRoutine(std::move(run)));
}

// The run carries copies of the curve and colours, so it goes on whatever becomes of the animator.
Routine ImageColorByCurve::ColorRoutine(ColorRun run) {
  float timer = 0;
  // With a duration of 0 the loop is skipped: images get the start colour and onComplete runs
  // without waiting a frame.
  const float duration = CurveExtensions::LastKeyTime(run.curve);
  for (const Ref<Image>& image : run.images) {
    if (image) image->color = run.from;
  }
  std::vector<Color> textStart;
  // A missing label still gets an entry, so textStart[i] keeps matching run.texts[i].
  for (const Ref<Text>& text : run.texts) textStart.push_back(text ? text->color : Color());
  while (timer < duration) {
    const float t = Mathf::Clamp01(run.curve.Evaluate(timer));
    for (const Ref<Image>& image : run.images) {
      // Checked on each pass, since a target may be destroyed while the routine waits for the next
      // frame.
      if (image) image->color = Color::LerpUnclamped(run.from, run.to, t);
    }
    for (size_t i = 0; i < run.texts.size(); ++i) {
      if (!run.texts[i]) continue;
      // The text routine restores the red, green and blue saved at the start; otherwise the
      // label's current ones are kept, so changes made meanwhile survive. Only alpha follows the
      // curve: from 0.2 to 1 at t 0.5 gives 0.6.
      Color c = run.textFromStart ? textStart[i] : run.texts[i]->color;
      c.a = Mathf::LerpUnclamped(run.from.a, run.to.a, t);
      run.texts[i]->color = c;
    }
    timer += Time::deltaTime;
    co_await WaitFrame{};
  }
  if (run.textFromStart) {
    for (const Ref<Text>& text : run.texts) {
      if (text) text->color.a = 1;
    }
  }
  if (run.onComplete) run.onComplete();
}
