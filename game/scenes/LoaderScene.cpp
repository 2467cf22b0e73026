#include "game/scenes/LoaderScene.h"

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/res/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "game/foundation/ActiveObject.h"
#include "game/foundation/ImageColorByCurve.h"
#include "game/foundation/LoadScreenAnimations.h"
#include "game/foundation/MusicController.h"
#include "game/foundation/ProgressBar.h"
#include "game/scenes/ServiceObjects.h"
#include "game/scenes/SpinAnimation.h"
#include "game/scenes/UiRects.h"
#include "game/startup/ActivateAfterUserTableLoaded.h"
#include "game/startup/GameLoader.h"
#include "game/startup/LoadingAnimation.h"
#include "game/startup/LoadingPercents.h"

namespace {
constexpr Color kBackground{0.992f, 0.965f, 0.906f, 1};
constexpr Vector2 kLogoPosition{0, 260};
constexpr Vector2 kLogoSize{1000, 360};
// Where the logo's magnifier lens sits, from the logo's centre.
constexpr Vector2 kLensOffset{-374, 10};
constexpr Vector2 kBarPosition{0, -620};
constexpr Vector2 kBarSize{720, 52};
constexpr Vector2 kSpinnerPosition{0, -500};
constexpr Vector2 kSpinnerSize{96, 96};
// The bar is never empty: the scene load's own progress only starts once consent is settled.
constexpr float kProgressOffset = 0.1f;
// When the logo has faded in, the spinner tells that loading goes on.
constexpr float kIntroLength = 0.6f;
constexpr float kSpinPeriod = 1.5f;

AudioSource* AddMusicTrack(const std::string& clipPath, Transform* parent) {
  auto* source = GameObject::Create(clipPath.substr(clipPath.rfind('/') + 1), parent)
                     ->AddComponent<AudioSource>();
  source->clip = Resources::Load<AudioClip>(clipPath);
  source->loop = true;
  source->playOnAwake = true;
  // Off until the music controller has read the player's music switch: a player who switched
  // the music off hears none of it.
  source->SetEnabled(false);
  return source;
}

void BuildGameLoader() {
  GameObject* loaderObject = GameObject::Create("GameLoader");
  auto* loader = loaderObject->AddComponent<GameLoader>();
  auto* music = loaderObject->AddComponent<MusicController>();
  music->menuMusic = AddMusicTrack("Sounds/Music_Menu", loaderObject->transform());
  music->lvlMusic = AddMusicTrack("Sounds/Music_Level", loaderObject->transform());
  music->musicSources = {music->menuMusic};
  loader->MusicController = music;
  // The services start-up hands consent to, on the object that outlives the loader scene.
  ServiceObjects::AddMissing(loaderObject);
}

Image* AddImage(const std::string& name, Transform* parent, const SpriteAtlas* atlas,
                const std::string& spriteName, Vector2 position, Vector2 size) {
  auto* image = UiRects::Centred(name, parent, position, size)->gameObject()->AddComponent<Image>();
  if (atlas) {
    image->SetSprite(atlas->GetSprite(spriteName));
    if (!image->sprite()) {
      Debug::LogError(std::string("Loader scene: no sprite \"") + spriteName + "\" in " +
                      atlas->name);
    }
  }
  return image;
}

// A fade from clear to white that holds at clear until `delay` and is done by delay + duration.
ImageColorByCurve* AddFadeIn(Image* image, float delay, float duration) {
  auto* fade = image->gameObject()->AddComponent<ImageColorByCurve>();
  fade->curve =
      delay > 0
          ? AnimationCurve({Keyframe(0, 0), Keyframe(delay, 0), Keyframe(delay + duration, 1)})
          : AnimationCurve::EaseInOut(0, 0, duration, 1);
  fade->startColor = Color::clear();
  fade->endColor = Color::white();
  image->color = Color::clear();
  return fade;
}

Code::UI::ProgressBar* AddProgressBar(Transform* parent, const SpriteAtlas* atlas) {
  Image* back = AddImage("Progress Bar", parent, atlas, "progress_back", kBarPosition, kBarSize);
  back->type = Image::Type::Sliced;
  // The fill slides in from the left; the bar hides the part still outside it.
  back->gameObject()->AddComponent<RectMask2D>();
  RectTransform* fillRect = UiRects::Stretched("Fill", back->transform());
  auto* fill = fillRect->gameObject()->AddComponent<Image>();
  if (atlas) fill->SetSprite(atlas->GetSprite("progress_fill"));
  fill->type = Image::Type::Sliced;
  auto* bar = back->gameObject()->AddComponent<Code::UI::ProgressBar>();
  bar->_fill = fillRect;
  bar->SetProgress(0);
  return bar;
}

// A spinner under the logo, switched on by the intro clip's event once the logo has faded in.
void AddLoadingSpinner(GameObject* screen, const SpriteAtlas* atlas) {
  Image* spinner =
      AddImage("Loading", screen->transform(), atlas, "spinner", kSpinnerPosition, kSpinnerSize);
  SpinAnimation::Add(spinner->gameObject(), kSpinPeriod);
  spinner->gameObject()->SetActive(false);

  auto* loading = screen->AddComponent<LoadingAnimation>();
  loading->loadingObject = spinner->gameObject();
  auto* intro = screen->AddComponent<Animator>();
  intro->AddState(AnimationClip("Intro", kIntroLength).AddEvent(kIntroLength, "Activate"));
  intro->defaultState = "Intro";
  Ref<LoadingAnimation> handler(loading);
  intro->SetEventHandler("Activate", [handler] {
    if (handler) handler->Activate();
  });
  // It was enabled before it had its state.
  intro->Play(intro->defaultState);
}

void BuildLoadScreen() {
  GameObject* canvasObject = GameObject::CreateWith<RectTransform>("Canvas");
  canvasObject->AddComponent<Canvas>();
  canvasObject->AddComponent<CanvasScaler>();
  Canvas::SyncRootCanvases();

  RectTransform* screenRect = UiRects::Stretched("Load Screen", canvasObject->transform());
  GameObject* screen = screenRect->gameObject();
  screen->AddComponent<Image>()->color = kBackground;

  const std::shared_ptr<SpriteAtlas> atlas = SpriteAtlas::Load(LoaderScene::AtlasPath);
  Image* flares =
      AddImage("Flares", screenRect, atlas.get(), "flares", kLogoPosition, {1100, 1100});
  Image* glow = AddImage("Description", screenRect, atlas.get(), "glow", kLogoPosition, {900, 520});
  const std::shared_ptr<SpriteAtlas> logoAtlas = SpriteAtlas::Load(LoaderScene::LogoAtlasPath);
  Image* logo = AddImage("Logo", screenRect, logoAtlas.get(), "logo", kLogoPosition, kLogoSize);
  Image* glint =
      AddImage("Magnifier", logo->transform(), atlas.get(), "sparkle", kLensOffset, {96, 96});

  auto* animations = screen->AddComponent<Moravine::Animations::LoadScreenAnimations>();
  animations->flaresAnimation = AddFadeIn(flares, 0, 1.2f);
  animations->descriptionAnimation = AddFadeIn(glow, 0.3f, 0.6f);
  animations->nameAnimation = AddFadeIn(logo, 0, 0.6f);
  animations->magnifierAnimation = AddFadeIn(glint, 0.7f, 0.3f);
  animations->components = {flares, logo, glow, glint};

  Code::UI::ProgressBar* bar = AddProgressBar(screenRect, atlas.get());
  auto* percents = screen->AddComponent<LoadingPercents>();
  percents->progressBar = bar;
  percents->offset = kProgressOffset;
  // The bar shows once there is player data to load the game for.
  bar->gameObject()->SetActive(false);
  auto* activate = screen->AddComponent<ActivateAfterUserTableLoaded>();
  activate->activateObjects = {bar->gameObject()};
  AddLoadingSpinner(screen, atlas.get());
}
}  // namespace

void LoaderScene::Build() {
  BuildLoadScreen();
  BuildGameLoader();
  GameObject::Create("ActiveObject")->AddComponent<ActiveObject>();
}
