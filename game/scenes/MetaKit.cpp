/*
 * Builds the ready-made pieces that meta popups are put together from, adding sprites of a second
 * atlas to the modal pieces inherited from ModalLayout. The const methods need the loaded atlases
 * and stack on one another: Picture makes an object with an image, and IconButton and Progress
 * turn such pictures into controls. The static methods load no sprite; they attach a configured
 * animation or particle component and hand it back. Nothing here starts a scale, fade or burst, so
 * the caller keeps the returned pointer and plays it.
 */
#include "game/scenes/MetaKit.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "game/foundation/ImageColorByCurve.h"
#include "game/foundation/ProgressBarWithText.h"
#include "game/foundation/ScalingByCurve.h"
#include "game/scenes/UiRects.h"

using Moravine::Animations::ScalingByCurve;

namespace {
constexpr const char* kIdle = "Idle";
}

MetaKit::MetaKit() : _meta(SpriteAtlas::Load("Atlases/Meta")) {}

std::shared_ptr<Sprite> MetaKit::MetaSprite(const std::string& name) const {
  // Without the atlas this returns null and logs nothing; the error below is only for a name the
  // loaded atlas lacks.
  if (!_meta) return nullptr;
  auto sprite = _meta->GetSprite(name);
  if (!sprite) Debug::LogError("MetaKit: the meta atlas has no sprite '" + name + "'");
  return sprite;
}

Image* MetaKit::Picture(const std::string& name, std::shared_ptr<::Sprite> sprite,
                        Transform* parent, Vector2 position, Vector2 size) const {
  auto* image = UiRects::Centred(name, parent, position, size)->gameObject()->AddComponent<Image>();
  image->SetSprite(std::move(sprite));
  image->raycastTarget = false;
  return image;
}

// This overload hides ModalLayout's IconButton, so on a MetaKit the round one must be called by
// its qualified name.
Button* MetaKit::IconButton(const std::string& name, const std::string& face,
                            const std::string& icon, Transform* parent, Vector2 position,
                            Vector2 size, std::function<void()> onClick) const {
  Image* background = Picture(name, UiSprite(face), parent, position, size);
  background->type = Image::Type::Sliced;
  // Picture turned taps off; the face needs them back on to be pressed, while the icon stays deaf
  // and lets them through.
  background->raycastTarget = true;
  if (!icon.empty()) {
    // The icon is sized by the shorter side so that it fits a wide or a tall face: 200 by 150
    // gives 87.
    const float side = std::min(size.x, size.y) * 0.58f;
    Picture("Icon", UiSprite(icon), background->transform(), {0, 6}, {side, side});
  }
  auto* button = background->gameObject()->AddComponent<Button>();
  button->targetGraphic = background;
  if (onClick) button->onClick.AddListener(std::move(onClick));
  Pulse(background->gameObject());
  return button;
}

Code::UI::ProgressBarWithText* MetaKit::Progress(const std::string& name, Transform* parent,
                                                 Vector2 position, Vector2 size) const {
  Image* back = Picture(name, UiSprite("progress_back"), parent, position, size);
  back->type = Image::Type::Sliced;
  Image* fill = Picture("Fill", UiSprite("progress_fill"), back->transform(), {}, size);
  fill->type = Image::Type::Filled;
  fill->fillMethod = Image::FillMethod::Horizontal;
  auto* bar = back->gameObject()->AddComponent<Code::UI::ProgressBarWithText>();
  bar->_fill = fill;
  // The empty id leaves the label without a LocalizedItem, so no translation is attached to the
  // text the bar holds. A bar 60 high gets a largest font of 42.
  bar->_text = Label(back->transform(), "", {0, 2}, {size.x - 20, size.y - 8}, size.y * 0.7f,
                     Color::white());
  return bar;
}

Animator* MetaKit::Pulse(GameObject* button) {
  auto* animator = button->AddComponent<Animator>();
  Ref<Transform> target(button->transform());
  animator->AddState(
      AnimationClip(kIdle, 1.6f, true)
          .AddTrack("scale", AnimationCurve{{0, 1}, {0.8f, 1.04f}, {1.6f, 1}}, [target](float v) {
            // The clip keeps this callback, so the transform is held by Ref and checked at each
            // step. The first and last keys are both 1, which lets the loop restart without a
            // jump.
            if (target) target->localScale = {v, v, 1};
          }));
  animator->defaultState = kIdle;
  return animator;
}

ScalingByCurve* MetaKit::ScaleIn(GameObject* host) {
  auto* scale = host->AddComponent<ScalingByCurve>();
  // Grows from 0.6 past full size to 1.05 at 0.16 s, then settles at exactly 1 by 0.26 s.
  scale->curve = AnimationCurve{{0, 0.6f}, {0.16f, 1.05f}, {0.26f, 1}};
  return scale;
}

ScalingByCurve* MetaKit::ScaleOut(GameObject* host) {
  auto* scale = host->AddComponent<ScalingByCurve>();
  scale->curve = AnimationCurve{{0, 1}, {0.08f, 1.04f}, {0.2f, 0}};
  return scale;
}

ImageColorByCurve* MetaKit::ColorFade(GameObject* host, Color from, Color to, float seconds) {
  auto* fade = host->AddComponent<ImageColorByCurve>();
  fade->startColor = from;
  fade->endColor = to;
  // The curve is the blend between the two colours, going from 0 to 1 over the given seconds.
  fade->curve = AnimationCurve::EaseInOut(0, 0, seconds, 1);
  return fade;
}

ParticleSystem* MetaKit::Burst(const std::string& name, Transform* parent, int count, float speed,
                               Color color) {
  auto* particles = UiRects::Centred(name, parent)->gameObject()->AddComponent<ParticleSystem>();
  particles->main.playOnAwake = false;
  particles->main.loop = false;
  particles->main.duration = 0.6f;
  particles->main.startLifetime = {0.5f, 0.9f};
  // Speeds spread from half to full, so 1100 gives 550 to 1100 and the dots don't fly out as one
  // ring.
  particles->main.startSpeed = {speed * 0.5f, speed};
  particles->main.startSize = {14, 30};
  particles->main.startColor = {color, Color(1, 1, 1, color.a)};
  particles->main.gravityModifier = 50;
  // With no steady rate, the single burst at time 0 is the only source of particles.
  particles->emission.rateOverTime = 0;
  particles->emission.bursts = {{0, count}};
  particles->shape.shapeType = ParticleShapeType::Circle;
  particles->shape.radius = 20;
  return particles;
}
