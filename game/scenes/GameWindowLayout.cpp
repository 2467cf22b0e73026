/*
 * Builds the game window's two menu bars and the level number, star pool and hint of its level
 * interface, and stores each in the window or in its LevelUI. Pictures ignore taps unless a button
 * turns them on for its face, so decoration never blocks what lies below. The stars and hint
 * circles are not created here: their owners receive prefabs that build an inactive object when
 * asked. The bottom menu comes last because its hint button animation needs the finished level
 * hint.
 */
#include "game/scenes/GameWindowLayout.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/ImageColorByCurve.h"
#include "game/foundation/RotationZByCurve.h"
#include "game/foundation/ScalingByCurve.h"
#include "game/gameplay/AutoHints.h"
#include "game/gameplay/BotMenu.h"
#include "game/gameplay/GameWindow.h"
#include "game/gameplay/HintButton.h"
#include "game/gameplay/HintButtonAnimation.h"
#include "game/gameplay/HintButtonAnimationTimer.h"
#include "game/gameplay/HintCircle.h"
#include "game/gameplay/HintsCounter.h"
#include "game/gameplay/LevelHint.h"
#include "game/gameplay/LevelNumber.h"
#include "game/gameplay/LevelUI.h"
#include "game/gameplay/StarsParticle.h"
#include "game/gameplay/StarsParticlePool.h"
#include "game/gameplay/TopMenu.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/ModalLayout.h"
#include "game/scenes/UiRects.h"

using Moravine::Animations::ScalingByCurve;

namespace {
constexpr int kStarCount = 6;
constexpr Vector2 kHintButtonSize{220, 220};
// Measured from the bar's centre. With a width of 220 the button covers 310 to 530, so on a bar
// 1080 wide it ends 10 short of the right edge, and the checkmark row, which ends 820 from the
// left edge, stops 30 before it.
constexpr float kHintButtonOffsetX = 420;

// Taps pass through the result; a caller that wants a pressable face has to switch raycastTarget
// back on.
Image* Picture(const ModalLayout& kit, const std::string& name, const std::string& sprite,
               Transform* parent, Vector2 position, Vector2 size) {
  auto* image = UiRects::Centred(name, parent, position, size)->gameObject()->AddComponent<Image>();
  image->SetSprite(kit.UiSprite(sprite));
  image->raycastTarget = false;
  return image;
}

// Both vertical anchors lie on one edge, so the height is exactly the size delta, while the
// horizontal anchors span the window and a delta of 0 keeps the full width. The pivot sits on that
// same edge, so position 0 leaves the bar flush with it and inside the window.
RectTransform* Bar(const ModalLayout& kit, const std::string& name, const std::string& sprite,
                   Transform* parent, bool top) {
  RectTransform* bar = UiRects::Stretched(name, parent);
  bar->SetAnchors({0, top ? 1.f : 0.f}, {1, top ? 1.f : 0.f});
  bar->SetPivot({0.5f, top ? 1.f : 0.f});
  bar->SetSizeDelta({0, GameScene::MenuHeight});
  bar->SetAnchoredPosition({0, 0});
  auto* image = bar->gameObject()->AddComponent<Image>();
  image->SetSprite(kit.UiSprite(sprite));
  image->raycastTarget = false;
  return bar;
}

// Only the face takes taps; the icon on it lets them through, so a press on the icon still reaches
// the button. At 440 from the centre, a button 140 wide reaches out to 510.
Button* RoundButton(const ModalLayout& kit, const std::string& name, const std::string& icon,
                    Transform* parent, Vector2 position) {
  Image* face = Picture(kit, name, "button_round", parent, position, {140, 140});
  face->raycastTarget = true;
  Picture(kit, "Icon", icon, face->transform(), {}, {80, 80});
  face->gameObject()->AddComponent<Animator>();
  return face->gameObject()->AddComponent<Button>();
}

// Both colours are white and differ only in alpha, so the sprite keeps its own colours while it
// goes from invisible to opaque in 0.4 seconds. Nothing here starts the fade; the owner holds it
// as colorUpCurve.
ImageColorByCurve* FadeIn(GameObject* host) {
  auto* fade = host->AddComponent<ImageColorByCurve>();
  fade->curve = AnimationCurve::EaseInOut(0, 0, 0.4f, 1);
  fade->startColor = Color{1, 1, 1, 0};
  fade->endColor = Color::white();
  return fade;
}

TopMenu* BuildTopMenu(const ModalLayout& kit, Transform* window) {
  RectTransform* bar = Bar(kit, "Top Menu", "top_bar", window, true);
  auto* menu = bar->gameObject()->AddComponent<TopMenu>();
  menu->colorUpCurve = FadeIn(bar->gameObject());
  // The click listeners hold this reference rather than the raw pointer and test it on each click,
  // so a click that comes after the menu is destroyed does nothing.
  Ref<TopMenu> ref(menu);
  menu->backButton = RoundButton(kit, "Back Button", "icon_home", bar, {-440, 0});
  menu->backButton->onClick.AddListener([ref] {
    if (ref) ref->OnBackButtonClicked();
  });
  menu->pauseButton = RoundButton(kit, "Pause Button", "icon_pause", bar, {440, 0});
  menu->pauseButton->onClick.AddListener([ref] {
    if (ref) ref->OnPauseButtonClicked();
  });
  return menu;
}

LevelNumber* BuildLevelNumber(const ModalLayout& kit, Transform* ui) {
  Image* plate = Picture(kit, "Level Number", "level_plate", ui, {}, {220, 90});
  auto* rect = static_cast<RectTransform*>(plate->transform());
  // The plate belongs to the level interface and not to the top bar, so it is placed from the
  // window's top edge. Its centre lies 75 below that edge, half the bar's height, and its 90 units
  // of height cover 30 to 120 of the bar's 150.
  rect->SetAnchors({0.5f, 1}, {0.5f, 1});
  rect->SetAnchoredPosition({0, -GameScene::MenuHeight / 2});
  auto* number = plate->gameObject()->AddComponent<LevelNumber>();
  number->label = ModalLayout::Label(plate->transform(), "", {}, {200, 80}, 48);
  number->colorUpCurve = FadeIn(plate->gameObject());
  return number;
}

// The kit is created inside the builder, so the prefab holds nothing that could go out of scope
// before a star is built.
Prefab StarTemplate() {
  return Prefab{"Stars Particle", [](Transform* parent) {
                  const ModalLayout kit;
                  Image* image = Picture(kit, "Stars Particle", "star_small", parent, {}, {64, 64});
                  GameObject* star = image->gameObject();
                  auto* particle = star->AddComponent<StarsParticle>();
                  auto* trail = star->AddComponent<ParticleSystem>();
                  particle->particleSystem = trail;
                  particle->moveTime = 0.75f;
                  particle->speed = 1800;
                  particle->exitSpeed = 1600;
                  // Returned inactive, so a new star stays hidden until something switches it on.
                  star->SetActive(false);
                  return star;
                }};
}

StarsParticlePool* BuildStars(Transform* ui, LevelUI* levelUI) {
  RectTransform* rect = UiRects::Stretched("Stars Particle Pool", ui);
  auto* pool = rect->gameObject()->AddComponent<StarsParticlePool>();
  // Copied at this moment, so the level interface must already have its checkmark row; setting the
  // row later would not reach the pool.
  pool->differencesUI = levelUI->differencesUI;
  pool->starsParticleTemplate = StarTemplate();
  pool->poolAmount = kStarCount;
  // A bare rectangle with no graphic: it only marks a position at the middle of the pool.
  pool->pointB = UiRects::Centred("Orbit Centre", rect, {}, {10, 10});
  pool->orbitRadius = 120;
  return pool;
}

// The root carries two components of the same type, one for the appearance and one for the pulse,
// so a lookup by type could not tell them apart and the circle keeps a pointer to each. Both write
// the scale of one object.
Prefab HintCircleTemplate() {
  return Prefab{"HintCircle", [](Transform* parent) {
                  const ModalLayout kit;
                  RectTransform* root = UiRects::Centred("HintCircle", parent, {}, {220, 220});
                  GameObject* object = root->gameObject();
                  auto* circle = object->AddComponent<HintCircle>();
                  circle->starsParent =
                      Picture(kit, "Stars", "hint_circle", root, {}, {220, 220})->transform();
                  auto* appear = object->AddComponent<ScalingByCurve>();
                  // Grows from nothing to 1.2 at 0.25 seconds and settles at 1 at 0.4. The pulse
                  // below begins at 1 as well, so going from one to the other causes no jump.
                  appear->curve = AnimationCurve{{0, 0}, {0.25f, 1.2f}, {0.4f, 1}};
                  circle->appearAnimation = appear;
                  auto* rotation = object->AddComponent<RotationZByCurve>();
                  // The curve counts in turns, so this is one full turn every 4 seconds at an even
                  // speed.
                  rotation->curve = AnimationCurve::Linear(0, 0, 4, 1);
                  circle->rotationAnimation = rotation;
                  auto* pulse = object->AddComponent<ScalingByCurve>();
                  // Ends on the value it starts with, so repeating it shows no seam.
                  pulse->curve = AnimationCurve{{0, 1}, {0.6f, 1.1f}, {1.2f, 1}};
                  circle->scailingAnimation = pulse;
                  object->SetActive(false);
                  return object;
                }};
}

LevelHint* BuildLevelHint(Transform* ui) {
  RectTransform* rect = UiRects::Stretched("Level Hint", ui);
  GameObject* object = rect->gameObject();
  // The hint, its counter and the automatic hints live on one object, so switching that object off
  // stops all three together.
  auto* hint = object->AddComponent<LevelHint>();
  hint->hintCounter = object->AddComponent<HintsCounter>();
  hint->autoHints = object->AddComponent<AutoHints>();
  hint->hintCircleTemplate = HintCircleTemplate();
  return hint;
}

// Two objects share the work: the outer holder is scaled by the nudge, and the button inside it
// takes the taps and carries the badges. Each has its own animator, so the nudge and the button's
// own states do not replace one another.
BotMenu* BuildBotMenu(const ModalLayout& kit, Transform* window, LevelHint* levelHint) {
  RectTransform* bar = Bar(kit, "Bottom Menu", "bottom_bar", window, false);
  auto* menu = bar->gameObject()->AddComponent<BotMenu>();

  // The nudge turns and pops this holder, so the button's own rectangle stays put for taps.
  // At the bar's right end: the checkmark row takes the rest of the band.
  RectTransform* holder =
      UiRects::Centred("Hint Animation", bar, {kHintButtonOffsetX, 0}, kHintButtonSize);
  Image* face = Picture(kit, "Hint Button", "hint_button", holder, {}, kHintButtonSize);
  face->raycastTarget = true;
  // The button's position is its lower edge, where the tutorial's circles rise from.
  auto* faceRect = static_cast<RectTransform*>(face->transform());
  faceRect->SetPivot({0.5f, 0});
  // With the pivot on its lower edge the button would stand half its height too high. Lowering it
  // by 110 makes it cover -110 to 110 again, the same area as its holder.
  faceRect->SetAnchoredPosition({0, -kHintButtonSize.y / 2});
  GameObject* buttonObject = face->gameObject();
  Picture(kit, "Face", "hint_button_face", face->transform(), {}, {150, 150});
  auto* hintButton = buttonObject->AddComponent<HintButton>();
  hintButton->button = buttonObject->AddComponent<Button>();
  Ref<HintButton> ref(hintButton);
  hintButton->button->onClick.AddListener([ref] {
    if (ref) ref->OnClick();
  });
  hintButton->animator = buttonObject->AddComponent<Animator>();
  hintButton->hintCanvas = buttonObject->AddComponent<Canvas>();
  hintButton->hintCanvas->sortingOrder = 10;
  hintButton->hintsCountBackground =
      Picture(kit, "Hints Count", "badge", face->transform(), {80, 80}, {90, 90});
  hintButton->hintsCountText = ModalLayout::Label(hintButton->hintsCountBackground->transform(), "",
                                                  {}, {80, 80}, 44, Color::white());
  // The ad badge has the same place and size as the count badge, at the button's upper right, so
  // the two would cover each other if shown together. The count is visible at first and the ad
  // badge is off.
  hintButton->adIconBackground =
      Picture(kit, "Ad Icon", "badge_ad", face->transform(), {80, 80}, {90, 90});
  hintButton->adIconBackground->gameObject()->SetActive(false);
  menu->hintButton = hintButton;

  GameObject* animated = holder->gameObject();
  auto* animation = animated->AddComponent<HintButtonAnimation>();
  auto* animator = animated->AddComponent<Animator>();
  Ref<Transform> target(holder);
  // The state takes its name from the constant in HintButtonAnimation, which keeps the two from
  // drifting apart. The scale swings through 1.15, 0.95 and 1.05 and is back at 1 when the 0.8
  // seconds end, so the button is left at its normal size.
  animator->AddState(
      AnimationClip(HintButtonAnimation::NudgeState, 0.8f)
          .AddTrack("scale",
                    AnimationCurve{{0, 1}, {0.2f, 1.15f}, {0.4f, 0.95f}, {0.6f, 1.05f}, {0.8f, 1}},
                    [target](float v) {
                      if (target) target->localScale = {v, v, 1};
                    }));
  animation->hintAnimation = animator;
  animation->levelHint = levelHint;
  // The animation and its timer point at each other and share one level hint, so both have to
  // exist before the links are complete.
  auto* timer = animated->AddComponent<HintButtonAnimationTimer>();
  timer->hintButtonAnimation = animation;
  timer->levelHint = levelHint;
  timer->hintButton = hintButton;
  animation->timer = timer;
  menu->hintAnimation = animation;
  return menu;
}
}  // namespace

// The window's levelUI must be set beforehand, with its checkmark row in place. The number, stars
// and hint become children of the level interface and the bars children of the window, which lets
// the caller reorder the interface against the bars as one piece.
void GameWindowLayout::Build(GameWindow* window, RectTransform* windowRect,
                             RectTransform* levelUIRect) {
  const ModalLayout kit;
  LevelUI* ui = window->levelUI.get();
  ui->levelNumber = BuildLevelNumber(kit, levelUIRect);
  ui->starsParticlePool = BuildStars(levelUIRect, ui);
  ui->levelHint = BuildLevelHint(levelUIRect);
  window->topMenu = BuildTopMenu(kit, windowRect);
  window->botMenu = BuildBotMenu(kit, windowRect, ui->levelHint.get());
}
