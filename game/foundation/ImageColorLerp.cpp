/*
 * Colours an image or a sprite by a coroutine that writes one interpolated colour a frame. The
 * Start and Down methods run it on the ActiveObject host through StartTrackedLerp, which keeps a
 * single handle, so an image lerp and a sprite lerp replace each other. LerpImageColor and
 * LerpSpriteColor hand the coroutine to the caller without fixed colours, so edits to startColor
 * and endColor show while it runs.
 */
#include "game/foundation/ImageColorLerp.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/time/Time.h"
#include "game/foundation/ActiveObject.h"

ImageColorLerp::ColorWriter ImageColorLerp::ImageWriter() const {
  // The reference is captured by value, so a lerp under way keeps colouring the image it began
  // with even if targetImage is reassigned.
  return [image = targetImage](Color c) {
    if (image) image->color = c;
  };
}

ImageColorLerp::ColorWriter ImageColorLerp::SpriteWriter() const {
  return [sprite = targetSprite](Color c) {
    if (sprite) sprite->color = c;
  };
}

void ImageColorLerp::StartImageColorLerp(Color from, Color to) {
  StartTrackedLerp(ImageWriter(), from, to);
}

void ImageColorLerp::StartSpriteColorLerp(Color from, Color to) {
  StartTrackedLerp(SpriteWriter(), from, to);
}

void ImageColorLerp::LerpImageDown() {
  StartImageColorLerp(targetImage ? targetImage->color : startColor, startColor);
}

void ImageColorLerp::LerpSpriteDown() {
  StartSpriteColorLerp(targetSprite ? targetSprite->color : startColor, startColor);
}

Routine ImageColorLerp::LerpImageColor() {
  return Lerp(Ref<ImageColorLerp>(this), ImageWriter(), std::nullopt, std::nullopt);
}

Routine ImageColorLerp::LerpSpriteColor() {
  return Lerp(Ref<ImageColorLerp>(this), SpriteWriter(), std::nullopt, std::nullopt);
}

void ImageColorLerp::StartTrackedLerp(ColorWriter write, Color from, Color to) {
  ActiveObject* host = ActiveObject::Instance();
  if (!host) {
    Debug::LogError("ImageColorLerp on '" + gameObject()->name +
                    "': no routine host (ActiveObject) in the scene");
    return;
  }
  host->StopCoroutine(_currentLerp);
  _currentLerp = host->StartCoroutine(Lerp(Ref<ImageColorLerp>(this), std::move(write), from, to));
}

void ImageColorLerp::OnEnable() {
  if (!isLerpingOnEnable) return;
  if (isUsingImage) {
    if (targetImage) StartImageColorLerp(startColor, endColor);
  } else if (targetSprite) {
    StartSpriteColorLerp(startColor, endColor);
  }
}

// The first step already includes one frame's time, and the last one writes the end colour.
Routine ImageColorLerp::Lerp(Ref<ImageColorLerp> owner, ColorWriter write,
                             std::optional<Color> from, std::optional<Color> to) {
  float t = 0;
  while (owner) {
    const Color start = from.value_or(owner->startColor);
    const Color end = to.value_or(owner->endColor);
    // Tested before the division below, so a lerpDuration of 0 writes the end colour at once. With
    // a duration of 1 and frames of 0.4 the fractions are 0.4, 0.8 and 1, then this branch ends
    // the lerp.
    if (t >= owner->lerpDuration) {
      write(end);
      co_return;
    }
    t += Time::deltaTime;
    write(Color::LerpUnclamped(start, end, Mathf::Clamp01(t / owner->lerpDuration)));
    co_await WaitFrame{};
  }
}
