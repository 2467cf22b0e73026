/*
 * Builds the area-complete popup, switched off, and joins its parts by name. Animator clips drive
 * the tracks for opacity, scale and visibility, and their events reach the chest handler, the
 * particles and the callbacks through WireEvents. The chest is two pictures moved by curves, timed
 * by a skeleton that supplies only animation names, lengths and one event. Build makes the objects
 * first and the clips and wiring last, because those need pointers to finished parts.
 */
#include "game/scenes/AreaCompletePopupLayout.h"

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/meta/AreaCompletePopup.h"
#include "game/meta/ParticleActivator.h"
#include "game/meta/RewardAnimationHandler.h"
#include "game/meta/SkeletonPictures.h"
#include "game/scenes/MetaEffectsLayout.h"
#include "game/scenes/MetaKit.h"
#include "game/scenes/UiRects.h"

namespace {
// These names tie together the skeleton's animations, the poses in Chest() and the names Build
// gives the reward handler, so all three must use the same constants.
constexpr const char* kWaiting = "idle";
constexpr const char* kOpening = "opening";
constexpr const char* kOpened = "opened";
constexpr const char* kJump = "jump";
// Light enough during the area's replay to see the area through it.
constexpr float kReplayShroudAlpha = 0.08f;

// Changes the opacity only: a fade between two shrouds keeps its hue all the way.
Color Shroud(float alpha) {
  const Color c = ModalLayout::kShroudColor;
  return {c.r, c.g, c.b, alpha};
}

// The lengths must agree with the curves in Chest(): 1.6 s for waiting, 0.6 s for opening, 2 s for
// opened. The jump event fires at 0.55 s, the moment the waiting lift curve is back at 0, so it
// marks the landing and not the take-off.
std::shared_ptr<SkeletonData> ChestSkeleton() {
  auto data = std::make_shared<SkeletonData>();
  data->name = "Chest";
  SkeletonData::EventData jump;
  jump.name = kJump;
  data->AddEvent(jump);
  data->AddAnimation({kWaiting, 1.6f, {{0.55f, kJump}}});
  data->AddAnimation({kOpening, 0.6f, {}});
  data->AddAnimation({kOpened, 2.0f, {}});
  return data;
}

// The chest hops while it waits, shakes as it opens and breathes once open.
SkeletonAnimation* Chest(const MetaKit& kit, RectTransform* chest) {
  auto* skeleton = chest->gameObject()->AddComponent<SkeletonAnimation>();
  skeleton->skeletonData = ChestSkeleton();
  // The poses move this inner body, while the "ChestInit" clip scales the chest object around it.
  // With both on one transform, each would overwrite the other's scale.
  RectTransform* body = UiRects::Centred("Body", chest, {}, {420, 420});
  // At the size the chest is drawn at.
  Image* closed = kit.Picture("Closed", kit.MetaSprite("chest_closed"), body, {0, -30}, {});
  closed->SetNativeSize();
  Image* open = kit.Picture("Open", kit.MetaSprite("chest_open"), body, {0, 0}, {});
  open->SetNativeSize();
  auto* poses = chest->gameObject()->AddComponent<SkeletonPictures>();
  poses->skeleton = skeleton;
  poses->pictures = {closed->gameObject(), open->gameObject()};
  poses->setupPicture = closed->gameObject();
  // One hop, then rest: up 70 at 0.28 s, down at 0.55 s, squashed to 0.92 at 0.62 s and back to
  // full size at 0.75 s. The flat lift up to 1.6 s is the pause before the next hop.
  SkeletonPictures::Pose waiting{
      .animation = kWaiting,
      .picture = closed->gameObject(),
      .part = body,
      .lift = AnimationCurve{{0, 0}, {0.28f, 70}, {0.55f, 0}, {1.6f, 0}},
      .turn = AnimationCurve{{0, 0}, {0.28f, 4}, {0.55f, 0}},
      .scale = AnimationCurve{{0, 1}, {0.55f, 1}, {0.62f, 0.92f}, {0.75f, 1}}};
  // Still shows the closed picture: the chest rocks 9 either way and swells to 1.08, and is
  // upright at normal size again at 0.6 s, where the opened pose takes over with the other
  // picture.
  SkeletonPictures::Pose opening{
      .animation = kOpening,
      .picture = closed->gameObject(),
      .part = body,
      .lift = AnimationCurve{},
      .turn =
          AnimationCurve{
              {0, 0}, {0.1f, -9}, {0.2f, 9}, {0.3f, -9}, {0.4f, 9}, {0.5f, -4}, {0.6f, 0}},
      .scale = AnimationCurve{{0, 1}, {0.45f, 1.08f}, {0.6f, 1}}};
  // The scale ends at the value it starts from, so the 2 s breath repeats without a jump.
  SkeletonPictures::Pose opened{.animation = kOpened,
                                .picture = open->gameObject(),
                                .part = body,
                                .lift = AnimationCurve{},
                                .turn = AnimationCurve{},
                                .scale = AnimationCurve{{0, 1}, {1, 1.04f}, {2, 1}}};
  poses->poses = {waiting, opening, opened};
  return skeleton;
}

// A float track that shows the object while the value is above one half.
std::function<void(float)> Shown(GameObject* object) {
  // A value of exactly 0.5 hides the object. The Ref is tested at each call because the clip keeps
  // this function and may outlast the object.
  return [ref = Ref<GameObject>(object)](float v) {
    if (ref) ref->SetActive(v > 0.5f);
  };
}

std::function<void(float)> Scaled(Transform* transform) {
  return [ref = Ref<Transform>(transform)](float v) {
    if (ref) ref->localScale = {v, v, 1};
  };
}

// Each event name used here needs a handler of the same name in WireEvents. Times are seconds from
// the start of the clip.
void AddClips(Animator& animator, CanvasGroup* content, Transform* chest, GameObject* hint,
              GameObject* counter, Image* tapImage) {
  const auto alpha = [ref = Ref<CanvasGroup>(content)](float v) {
    if (ref) ref->alpha = v;
  };
  // The chest waits at 0.2 of its size until 0.1 s, overshoots to 1.12 at 0.45 s and settles at 1
  // at 0.6 s, which is when its waiting animation starts. The constant zero tracks keep the hint
  // and the counter hidden throughout. The callback comes last, at 1.1 s, when all tracks have
  // finished.
  animator.AddState(
      AnimationClip("ChestInit", 1.1f)
          .AddTrack("alpha", AnimationCurve{{0, 0}, {0.3f, 1}}, alpha)
          .AddTrack("chest", AnimationCurve{{0, 0.2f}, {0.1f, 0.2f}, {0.45f, 1.12f}, {0.6f, 1}},
                    Scaled(chest))
          .AddTrack("hint", AnimationCurve{{0, 0}}, Shown(hint))
          .AddTrack("counter", AnimationCurve{{0, 0}}, Shown(counter))
          .AddEvent(0.05f, "PlayAreaCompleteSound")
          .AddEvent(0.3f, "Confetti")
          .AddEvent(0.6f, "PlayWaitingChestAnimation")
          .AddEvent(1.1f, "InvokeCallback"));
  // Everything turns on 0.6 s, the length of the skeleton's opening animation: the opened pose,
  // the explosion and the star burst start there, and the hint appears just after. It grows from 0
  // to 1.2 at 0.85 s and settles at 1 at 1.0 s, well before the callback at 1.4 s. If the opening
  // length changes, these times must move with it.
  animator.AddState(
      AnimationClip("ChestOpening", 1.4f)
          .AddTrack("hint", AnimationCurve{{0, 0}, {0.6f, 0}, {0.61f, 1}}, Shown(hint))
          .AddTrack("hintScale", AnimationCurve{{0, 0}, {0.6f, 0}, {0.85f, 1.2f}, {1.0f, 1}},
                    Scaled(hint->transform()))
          .AddEvent(0, "PlayOpeningChestAnimation")
          .AddEvent(0.05f, "PlayChestOpenSound")
          .AddEvent(0.6f, "PlayOpenedChestAnimation")
          .AddEvent(0.6f, "ExplosionOnChest")
          .AddEvent(0.6f, "Burst")
          .AddEvent(1.4f, "InvokeCallback"));
  // Its end never comes: the hint burst plays "AreaComplete" over it, which hands control back.
  animator.AddState(AnimationClip("ClaimReward", 4)
                        .AddEvent(0.1f, "StartMovingHints")
                        .AddEvent(1.3f, "StartCountingHints"));
  // Writes only the alpha of the tap image, so the shroud keeps its colour while it thins.
  const auto tapAlpha = [ref = Ref<Image>(tapImage)](float v) {
    if (ref) ref->color.a = v;
  };
  // The content stays opaque until 0.6 s and is gone at 0.8 s, while the shroud thins over the
  // whole clip to kReplayShroudAlpha. Build starts its closing fade from that same constant, so
  // the two values stay equal.
  animator.AddState(
      AnimationClip("AreaComplete", 0.8f)
          .AddTrack("alpha", AnimationCurve{{0, 1}, {0.6f, 1}, {0.8f, 0}}, alpha)
          .AddTrack("shroud",
                    AnimationCurve{{0, ModalLayout::kShroudColor.a}, {0.8f, kReplayShroudAlpha}},
                    tapAlpha)
          .AddEvent(0.2f, "DeactivateUI")
          .AddEvent(0.8f, "InvokeCallback"));
}

// Gives the animator one handler per event name. Handlers capture a Ref by value and test it
// before the call, since the animator keeps them after this function returns.
void WireEvents(Animator& animator, AreaCompletePopup* popup, RewardAnimationHandler* chest,
                AnimatorWithCallbacks* callbacks, ParticleActivator* fireworks) {
  const Ref<RewardAnimationHandler> c(chest);
  const Ref<AnimatorWithCallbacks> a(callbacks);
  const Ref<ParticleActivator> f(fireworks);
  const Ref<AreaCompletePopup> p(popup);
  // Captures the animator by reference, which is fine only because this helper is used within the
  // function and never stored.
  const auto on = [&animator](const char* name, std::function<void()> handler) {
    animator.SetEventHandler(name, std::move(handler));
  };
  on("PlayWaitingChestAnimation", [c] {
    if (c) c->PlayWaitingChestAnimation();
  });
  on("PlayOpeningChestAnimation", [c] {
    if (c) c->PlayOpeningChestAnimation();
  });
  on("PlayOpenedChestAnimation", [c] {
    if (c) c->PlayOpenedChestAnimation();
  });
  on("PlayChestOpenSound", [c] {
    if (c) c->PlayChestOpenSound();
  });
  on("PlayAreaCompleteSound", [c] {
    if (c) c->PlayAreaCompleteSound();
  });
  on("ExplosionOnChest", [c] {
    if (c) c->ExplosionOnChest();
  });
  on("StartMovingHints", [c] {
    if (c) c->StartMovingHints();
  });
  on("StartCountingHints", [c] {
    if (c) c->StartCountingHints();
  });
  // Shared by "ChestInit", "ChestOpening" and "AreaComplete", which each raise it at their very
  // end; "ClaimReward" has no such event.
  on("InvokeCallback", [a] {
    if (a) a->InvokeCallback();
  });
  on("DeactivateUI", [a] {
    if (a) a->DeactivateUI();
  });
  on("Burst", [f] {
    if (f) f->Burst();
  });
  on("Confetti", [f] {
    if (f) f->Confetti();
  });
  // Registered directly, not through the helper above, because the handler needs the event itself:
  // the state travels in its integer parameter and is cast without a range check.
  animator.SetEventHandler("IncrementState", [p](const AnimationEvent& event) {
    if (p) p->IncrementState(static_cast<CompletePopupState>(event.intParameter));
  });
}

// Each copy is made switched off, so whoever creates one must activate it. The kit is made inside
// the function, so nothing from Build has to live on until a hint is needed.
Prefab HintIcon() {
  return Prefab{
      "Hint", [](Transform* parent) {
        const MetaKit kit;
        Image* icon = kit.Picture("Hint", kit.MetaSprite("hint_reward"), parent, {}, {96, 113});
        icon->gameObject()->SetActive(false);
        return icon->gameObject();
      }};
}

// The source sits 980 above the centre of its parent, and its radius of 520 makes it 1040 wide.
// The colour given to Burst is replaced by the pair set here, so change the pair to recolour the
// confetti.
ParticleSystem* Confetti(Transform* parent) {
  auto* confetti = MetaKit::Burst("Confetti", parent, 90, 500, Color(1, 0.55f, 0.6f, 1));
  confetti->transform()->localPosition = {0, 980, 0};
  confetti->main.startColor = {Color(1, 0.5f, 0.55f, 1), Color(0.45f, 0.8f, 1, 1)};
  confetti->main.startLifetime = {1.6f, 2.4f};
  confetti->main.gravityModifier = 45;
  confetti->shape.shapeType = ParticleShapeType::Cone;
  confetti->shape.radius = 520;
  confetti->shape.angle = 30;
  return confetti;
}
}  // namespace

AreaCompletePopup* AreaCompletePopupLayout::Build(Transform* window) {
  const MetaKit kit;
  RectTransform* root = UiRects::Stretched("Area Complete Popup", window);
  GameObject* object = root->gameObject();
  // Switched off before anything is added, so the popup is built unseen and has to be activated to
  // open.
  object->SetActive(false);
  auto* popup = object->AddComponent<AreaCompletePopup>();

  // Made first, so it lies behind the content while covering the whole window.
  Image* tap = UiRects::Stretched("Tap Area", root)->gameObject()->AddComponent<Image>();
  tap->color = ModalLayout::kShroudColor;
  auto* tapButton = tap->gameObject()->AddComponent<Button>();
  // A pressed or highlighted tint would colour the full-screen shroud, whose colour belongs to the
  // fades and the "AreaComplete" clip.
  tapButton->transition = Selectable::Transition::None;
  popup->_nextStepButton = tapButton;
  popup->_colorUpCurve =
      MetaKit::ColorFade(tap->gameObject(), Shroud(0), ModalLayout::kShroudColor, 0.3f);
  popup->_colorDownCurve = MetaKit::ColorFade(object, Shroud(kReplayShroudAlpha), Shroud(0), 0.3f);

  RectTransform* content = UiRects::Stretched("Chest Content", root);
  auto* group = content->gameObject()->AddComponent<CanvasGroup>();
  // Lets taps on the title, the chest and the counter fall through to the tap area behind them, so
  // a tap there counts as one on the next-step button.
  group->blocksRaycasts = false;
  Image* plate =
      kit.Picture("Title Plate", kit.UiSprite("panel_header"), content, {0, 600}, {760, 160});
  plate->type = Image::Type::Sliced;
  ModalLayout::Label(plate->transform(), "complete_area_title", {0, 8}, {640, 110}, 70,
                     Color::white());

  // Where the hints go, and are counted as they land.
  Image* hintsPlate =
      kit.Picture("Hints Plate", kit.UiSprite("counter_plate"), content, {0, 460}, {300, 120});
  hintsPlate->type = Image::Type::Sliced;
  kit.Picture("Lamp", kit.UiSprite("lamp"), hintsPlate->transform(), {-90, 4}, {84, 99});

  RectTransform* chestRect = UiRects::Centred("Chest", content, {0, 40}, {420, 420});
  auto* chest = chestRect->gameObject()->AddComponent<RewardAnimationHandler>();
  chest->_skeleton = Chest(kit, chestRect);
  chest->_chest = chestRect;
  // Must be the name of the event that ChestSkeleton() puts in the waiting animation.
  chest->eventName = kJump;
  chest->_startAnimation = kWaiting;
  chest->_openingAnimation = kOpening;
  chest->_openedAnimation = kOpened;
  chest->_hintTemplate = HintIcon();
  chest->_endPointOfHints = static_cast<RectTransform*>(hintsPlate->transform());
  Image* hint =
      kit.Picture("Main Hint", kit.MetaSprite("hint_reward"), content, {0, 280}, {170, 200});
  chest->_mainHintTransform = static_cast<RectTransform*>(hint->transform());
  // Starts empty; the "ChestInit" clip hides this label, not the plate it stands on.
  chest->_hintCounter = ModalLayout::Label(hintsPlate->transform(), "", {40, 2}, {160, 96}, 72,
                                           ModalLayout::kInkColor);

  auto* fireworks = object->AddComponent<ParticleActivator>();
  fireworks->_explosionPool = MetaEffectsLayout::Explosions(root);
  fireworks->_starBurst = MetaKit::Burst("Star Burst", chestRect, 50, 800, Color(1, 0.9f, 0.4f, 1));
  fireworks->_confetti = Confetti(root);
  chest->_particleActivator = fireworks;

  popup->_buttonText = ModalLayout::Label(root, "", {0, -620}, {860, 120}, 60, Color::white());
  popup->_sizeUpCurve = MetaKit::ScaleIn(popup->_buttonText->gameObject());
  popup->_sizeDownCurve = MetaKit::ScaleOut(popup->_buttonText->gameObject());
  // At zero scale the caption is unseen until it is scaled up.
  popup->_buttonText->transform()->localScale = {0, 0, 1};

  auto* animator = object->AddComponent<Animator>();
  auto* callbacks = object->AddComponent<AnimatorWithCallbacks>();
  callbacks->_animator = animator;
  // The popup and the chest share one callbacks object, and so one animator: a clip played by
  // either replaces what the other had running.
  popup->_animator = callbacks;
  chest->_animator = callbacks;
  // Has to follow the setting of _hintCounter above, which is dereferenced here for its game
  // object.
  AddClips(*animator, group, chestRect, hint->gameObject(), chest->_hintCounter->gameObject(), tap);
  WireEvents(*animator, popup, chest, callbacks, fireworks);
  return popup;
}
