/*
 * Puts together the level-complete overlay and wires its parts and animations into the window
 * component. Build works from back to front, because later siblings draw over earlier ones:
 * backdrop, vignette, glow and flares, then the picture, the particles, the texts, the star
 * counter, the buttons and the tutorial. The helpers attach curve animations and particle systems
 * and store them in the window, but start none of them. Build returns the window still inactive,
 * so showing it and playing the animations in turn is up to other code.
 */
#include "game/scenes/CompleteLevelWindowLayout.h"

#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/ImageColorByCurve.h"
#include "game/foundation/ScalingByCurve.h"
#include "game/meta/StarCounter.h"
#include "game/scenes/LevelLoadBtnLayout.h"
#include "game/scenes/ModalLayout.h"
#include "game/scenes/StarCounterLayout.h"
#include "game/scenes/TutorialCompleteWindowLayout.h"
#include "game/scenes/UiRects.h"
#include "game/startup/LevelLoadBtn.h"
#include "game/tutorial/TutorialCompleteWindow.h"
#include "game/windows/CompleteLevelWindow.h"
#include "game/windows/LevelCompletedImageLoader.h"

using Moravine::Animations::ScalingByCurve;

namespace {
constexpr Color kGlow{1, 0.93f, 0.7f, 0.55f};

// Never a tap target, so a picture may lie over a button, as the home icon does, without getting
// in the way of the press.
Image* Picture(const ModalLayout& kit, const std::string& name, const std::string& sprite,
               Transform* parent, Vector2 position, Vector2 size) {
  RectTransform* rect = UiRects::Centred(name, parent, position, size);
  auto* image = rect->gameObject()->AddComponent<Image>();
  image->SetSprite(kit.UiSprite(sprite));
  image->raycastTarget = false;
  return image;
}

Image* Layer(const std::string& name, Transform* parent, Color color) {
  auto* image = UiRects::Stretched(name, parent)->gameObject()->AddComponent<Image>();
  image->color = color;
  image->raycastTarget = false;
  return image;
}

// The start colour keeps the target's red, green and blue and drops only the alpha, so the tint
// does not shift while the image appears. The curve reaches 1 at 0.5: for the glow, alpha goes
// from 0 to 0.55 and is about 0.275 halfway.
ImageColorByCurve* FadeIn(Image* image, Color to) {
  auto* fade = image->gameObject()->AddComponent<ImageColorByCurve>();
  fade->startColor = Color(to.r, to.g, to.b, 0);
  fade->endColor = to;
  fade->curve = AnimationCurve::Linear(0, 0, 0.5f, 1);
  return fade;
}

// Holds the scale at 0 for the delay, overshoots to 1.1 and settles at 1. With a delay of 0.1 the
// keys fall at 0.1, 0.3 and 0.42. The leading zero keys keep the object invisible while it waits
// its turn.
ScalingByCurve* Pop(GameObject* host, float delay) {
  auto* pop = host->AddComponent<ScalingByCurve>();
  pop->curve = AnimationCurve{{0, 0}, {delay, 0}, {delay + 0.2f, 1.1f}, {delay + 0.32f, 1}};
  return pop;
}

// Nothing plays until it is told to. The one-shot form emits at 120 a second for one second, so
// about 120 particles, the last of them gone at about 2.2 seconds. The looping form emits 20 a
// second with a life of 1.2, which keeps about 24 alive at a time.
ParticleSystem* Burst(const std::string& name, Transform* parent, bool loop) {
  auto* particles = UiRects::Centred(name, parent)->gameObject()->AddComponent<ParticleSystem>();
  particles->main.playOnAwake = false;
  particles->main.loop = loop;
  particles->main.duration = 1;
  particles->main.startLifetime = 1.2f;
  particles->main.startSpeed = 600;
  particles->main.startSize = 24;
  particles->emission.rateOverTime = loop ? 20 : 120;
  return particles;
}

void BuildPicture(const ModalLayout& kit, CompleteLevelWindow* window, Transform* parent) {
  // The sizer takes the anchors of the level's content rectangle at every win.
  RectTransform* sizer = UiRects::Stretched("Level Picture Sizer", parent);
  // The loader, the frame and the scale animation hang below the sizer, so the sizer's anchors can
  // change without touching the picture's own scale.
  RectTransform* pictureRect = UiRects::Stretched("Level Completed Image", sizer);
  auto* picture = pictureRect->gameObject()->AddComponent<LevelCompletedImageLoader>();
  picture->levelPictureSizerParent = sizer;
  RectTransform* frame = UiRects::Centred("Picture Frame", pictureRect);
  picture->pictureFrame = frame;
  auto* image = UiRects::Stretched("Level Image", frame)->gameObject()->AddComponent<Image>();
  image->raycastTarget = false;
  picture->levelImage = image;
  // Added after the level image, so the circles draw over the picture.
  picture->differencesAndCirclesParent = UiRects::Stretched("Differences And Circles", frame);
  picture->findCircleTemplate =
      Prefab{"Find Circle", [](Transform* p) {
               // The recipe runs after this function has returned, so it makes its own kit instead
               // of capturing the one passed in. The copy comes back inactive, and whoever makes
               // it must switch it on.
               const ModalLayout circleKit;
               Image* circle = Picture(circleKit, "Find Circle", "found_circle", p, {}, {300, 300});
               circle->gameObject()->SetActive(false);
               return circle->gameObject();
             }};
  auto* scale = pictureRect->gameObject()->AddComponent<ScalingByCurve>();
  // Starts at 0.3 rather than 0, passes full size slightly at 1.04 and rests at 1 from 0.45 on. It
  // scales the whole picture rectangle, with the frame, the circles and the hard-level sign.
  scale->curve = AnimationCurve{{0, 0.3f}, {0.3f, 1.04f}, {0.45f, 1}};
  picture->pictureScale = scale;
  pictureRect->gameObject()->SetActive(false);
  window->levelCompletedImageLoader = picture;

  Image* sign = Picture(kit, "Hard Level Sign", "badge", pictureRect, {0, 0}, {160, 160});
  auto* signRect = static_cast<RectTransform*>(sign->transform());
  // Moves the sign from the centre to the top right corner of the picture rectangle. The position
  // counts from the anchors, so it is set after them: with a size of 160, a centre 90 in from both
  // edges leaves a margin of 10.
  signRect->SetAnchors({1, 1}, {1, 1});
  signRect->SetAnchoredPosition({-90, -90});
  sign->gameObject()->SetActive(false);
  window->components.hardLvlObjOnLvlImage = sign->gameObject();
}

void BuildTexts(CompleteLevelWindow* window, Transform* parent) {
  RectTransform* texts = UiRects::Centred("Texts", parent, {0, 700}, {1000, 300});
  window->components.textsContainer = texts->gameObject();
  Text* number = ModalLayout::Label(texts, "", {0, 70}, {900, 120}, 88, Color::white());
  Text* completed = ModalLayout::Label(texts, "", {0, -60}, {900, 110}, 76, Color::white());
  window->components.tmpLevelCompleted1 = number;
  window->components.tmpLevelCompleted2 = completed;
  // The second line starts 0.1 after the first, so if both are played together they settle at 0.32
  // and 0.42.
  window->textAnimation = Pop(number->gameObject(), 0);
  window->text2Animation = Pop(completed->gameObject(), 0.1f);
}

void BuildStarCounter(CompleteLevelWindow* window, Transform* parent) {
  StarCounter* counter = StarCounterLayout::Build(parent, {0, -780}, parent);
  window->components.starCounter = counter;

  // This fade runs the other way from FadeIn: the end colour is the transparent one, so a rising
  // curve makes the counter's image vanish. It stays fully visible until 1.5 and is gone at 2.
  auto* fade = counter->gameObject()->AddComponent<ImageColorByCurve>();
  fade->startColor = Color::white();
  fade->endColor = Color(1, 1, 1, 0);
  fade->curve = AnimationCurve{{0, 0}, {1.5f, 0}, {2, 1}};
  window->colorDownAnimation = fade;

  // The star's starting point shares its position, 420 above the centre, with the flares in Build.
  // Move the two together, or the star leaves from beside its rays. The shimmer is a child of this
  // point and goes where it goes.
  window->components.startStarTransform =
      UiRects::Centred("Star Start", parent, {0, 420}, {10, 10});
  auto* shimmer = Burst("Shimmering", window->components.startStarTransform.get(), true);
  window->components.shimmeringVFX = shimmer;
}

void BuildButtons(const ModalLayout& kit, CompleteLevelWindow* window, Transform* parent) {
  const Ref<CompleteLevelWindow> ref(window);
  RectTransform* container =
      UiRects::Centred("Continue Button Container", parent, {0, -560}, {1000, 200});
  window->components.continueBtnContainer = container->gameObject();
  // The continue button spans -320 to 320 and the menu button -495 to -345, so 25 units stay free
  // between them and both fit the 1000-wide container.
  RectTransform* continueParent = UiRects::Centred("Continue", container, {0, 0}, {640, 170});
  LevelLoadBtn* loadBtn =
      LevelLoadBtnLayout::Build(kit, "Level Load Button", continueParent, {}, {640, 170});
  window->levelLoadBtn = loadBtn;
  // The window shares the load button's own button and text, so a change made through either is
  // seen by both.
  window->components.continueButton = loadBtn->button;
  window->components.continueButtonTxt = loadBtn->btnText;
  // Under the button, above the star counter.
  LevelLoadBtnLayout::BuildProgressWidget(kit, container, {0, -125});
  window->continueButtonAnimation = Pop(container->gameObject(), 0);
  // Added after the load button under the same parent, so it draws over the button's top right
  // corner.
  Image* sign = Picture(kit, "Hard Level Sign", "badge", continueParent, {300, 70}, {96, 96});
  sign->gameObject()->SetActive(false);
  window->components.hardLvlObjOnBtn = sign->gameObject();

  RectTransform* menuParent = UiRects::Centred("Main Menu", container, {-420, 0}, {150, 150});
  Button* menu = kit.CaptionButton(menuParent, "button_round", "", {}, {150, 150}, [ref] {
    if (ref) ref->OnQuitButtonClicked();
  });
  Picture(kit, "Icon", "icon_home", menu->transform(), {}, {90, 90});
  window->components.mainMenuButton = menu;
  window->mainMenuButtonAnimation = Pop(container->gameObject(), 0.15f);

  // The buttons come only after the picture's scale-in and the after-level advert.
  container->gameObject()->SetActive(false);

  // On the button itself, so that it is never seen without the button it counts for.
  Image* badge =
      Picture(kit, "Upgrade Notification", "badge", menu->transform(), {60, 60}, {70, 70});
  window->components.upgradeNotification = badge->gameObject();
  window->components.upgradeCountText =
      ModalLayout::Label(badge->transform(), "", {}, {60, 60}, 40, Color::white());
}
}  // namespace

CompleteLevelWindow* CompleteLevelWindowLayout::Build(Transform* canvas) {
  const ModalLayout kit;
  RectTransform* rect = UiRects::Stretched("CompleteLevelWindow", canvas);
  GameObject* object = rect->gameObject();
  // Hidden while it is put together, so that its labels translate once their ids are set.
  object->SetActive(false);
  auto* window = object->AddComponent<CompleteLevelWindow>();

  ModalLayout::Backdrop(rect);
  Image* vignette = Layer("Vignette", rect, ModalLayout::kShroudColor);
  window->components.vignette = vignette;
  window->vignetteAnimation = FadeIn(vignette, ModalLayout::kShroudColor);
  Image* background = Layer("Background", rect, kGlow);
  window->components.background = background;
  window->backgroundAnimation = FadeIn(background, kGlow);
  // The rays behind the big star, at the size they are drawn at: stretched, a small sprite
  // blurs into a smudge over the title.
  Image* flares = Picture(kit, "Flares", "flares", rect, {0, 420}, {});
  // Replaces the empty size passed above with the sprite's own, so it has to come after Picture
  // has set the sprite.
  flares->SetNativeSize();
  window->components.flares = flares;
  window->flaresAnimation = FadeIn(flares, Color::white());

  BuildPicture(kit, window, rect);
  window->components.winParticle = Burst("Win Particle", rect, false);
  BuildTexts(window, rect);
  BuildStarCounter(window, rect);
  BuildButtons(kit, window, rect);
  // Comes last so that the tutorial draws over everything else in the window.
  window->components.tutorial = TutorialCompleteWindowLayout::Build(window, rect);
  return window;
}
