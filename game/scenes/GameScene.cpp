/*
 * Assembles the whole game scene in code: the services first, then one canvas with the game window
 * and the other windows as siblings under it, and last the controller and the window manager as
 * objects outside the canvas. The layout builders hand back the components they made, and those
 * pointers are then wired into their owners. Order carries meaning throughout, since a sibling
 * added later is drawn above the earlier ones, and some builders read references that must already
 * be set on the objects passed to them.
 */
#include "game/scenes/GameScene.h"

#include <initializer_list>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/ActiveObject.h"
#include "game/gameplay/DifferencesUI.h"
#include "game/gameplay/ErrorDetector.h"
#include "game/gameplay/ErrorsPool.h"
#include "game/gameplay/FindCirclesPool.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/GameWindow.h"
#include "game/gameplay/LevelCompleteAnimator.h"
#include "game/gameplay/LevelLoader.h"
#include "game/gameplay/LevelUI.h"
#include "game/gameplay/LevelsWillSoon.h"
#include "game/gameplay/PostQuitLevelFinishSender.h"
#include "game/gameplay/TapTrigger.h"
#include "game/gameplay/UITimer.h"
#include "game/gameplay/ZoomPercents.h"
#include "game/scenes/AdsNotReadyWidgetLayout.h"
#include "game/scenes/CompleteLevelWindowLayout.h"
#include "game/scenes/GameWindowLayout.h"
#include "game/scenes/LevelMarksLayout.h"
#include "game/scenes/LevelsWillSoonLayout.h"
#include "game/scenes/LivesRowLayout.h"
#include "game/scenes/MenuWindowLayout.h"
#include "game/scenes/ModalLayout.h"
#include "game/scenes/NoConnectionWidgetLayout.h"
#include "game/scenes/QuitWindowLayout.h"
#include "game/scenes/RateUsWindowLayout.h"
#include "game/scenes/ServiceObjects.h"
#include "game/scenes/SettingsWindowLayout.h"
#include "game/scenes/TermAndLoadingWindowsLayout.h"
#include "game/scenes/TimesUpWindowLayout.h"
#include "game/scenes/TutorialLayout.h"
#include "game/scenes/UiRects.h"
#include "game/scenes/ZoomPercentsLayout.h"
#include "game/services/BannerActivator.h"
#include "game/tutorial/TutorialUI.h"
#include "game/windows/AdsNotReadyWidget.h"
#include "game/windows/CompleteLevelWindow.h"
#include "game/windows/LoadingWindow.h"
#include "game/windows/MenuWindow.h"
#include "game/windows/QuitWindow.h"
#include "game/windows/RateUsWindow.h"
#include "game/windows/SettingsWindow.h"
#include "game/windows/TermWindow.h"
#include "game/windows/TimesUpWindow.h"
#include "game/windows/WindowManager.h"

namespace {
template <class T>
T* Part(const std::string& name, Transform* parent) {
  return UiRects::Stretched(name, parent)->gameObject()->AddComponent<T>();
}

// Runs ahead of everything on the canvas, so components added later come up with the service
// objects already in the scene.
void BuildServices() {
  ServiceObjects::AddMissing(GameObject::Create("Services"));
  GameObject::Create("ActiveObject")->AddComponent<ActiveObject>();
}

// The band between the top and the bottom menu, where the two pictures sit.
RectTransform* PicturesArea(const std::string& name, Transform* window) {
  // Offsets are measured from the stretched rectangle's own corners, so the lower one is positive
  // and the upper one negative to move both edges inward. In a window 1920 high the area runs from
  // 150 to 1770, which leaves 1620 for the pictures.
  RectTransform* area = UiRects::Stretched(name, window);
  area->SetOffsetMin({0, GameScene::MenuHeight});
  area->SetOffsetMax({0, -GameScene::MenuHeight});
  return area;
}

// The children are added from back to front: miss region, level container, level interface, menu
// bars, then the modal and the tutorial. Moving a step changes what covers what, and which child a
// tap reaches first.
GameWindow* BuildGameWindow(Transform* canvas) {
  RectTransform* window = UiRects::Stretched("GameWindow", canvas);
  auto* gameWindow = window->gameObject()->AddComponent<GameWindow>();

  // First among the window's children, so the level's triggers lie above it and take their taps.
  // Only under the pictures: a tap on a menu bar, the level plate, a heart or a checkmark is no
  // miss.
  RectTransform* missRegion = PicturesArea("Error Detector", window);
  auto* missImage = missRegion->gameObject()->AddComponent<Image>();
  // Fully transparent, because the image is only there to give the region a graphic that taps can
  // hit.
  missImage->color = Color::clear();
  auto* detector = missRegion->gameObject()->AddComponent<ErrorDetector>();
  detector->tapTrigger = missRegion->gameObject()->AddComponent<TapTrigger>();
  gameWindow->errorDetector = detector;

  RectTransform* container = PicturesArea("Level Container", window);
  // One rectangle fills both roles, so whatever moves or scales the content carries along
  // everything placed in the level container.
  gameWindow->levelContainer = container;
  gameWindow->contentRectTransform = container;

  RectTransform* uiRect = UiRects::Stretched("Level UI", window);
  auto* ui = uiRect->gameObject()->AddComponent<LevelUI>();
  // Built before the other parts of the level interface, so the marks lie beneath the lives row,
  // the zoom display, the number, the stars and the hint.
  const LevelMarks marks = LevelMarksLayout::Build(uiRect);
  ui->differencesUI = marks.differencesUI;
  ui->findCirclesPool = marks.findCirclesPool;
  ui->errorsPool = marks.errorsPool;
  ui->levelCompleteAnimator = marks.levelCompleteAnimator;
  ui->uiTimer = LivesRowLayout::Build(uiRect);
  ui->zoomPercents = ZoomPercentsLayout::Build(uiRect);
  // Must be set before the menus are built: that step reads the level interface back from the
  // window and takes the checkmark row from it.
  gameWindow->levelUI = ui;
  GameWindowLayout::Build(gameWindow, window, uiRect);
  // The lives row and the checkmark row sit in the menu bars' bands, so the level interface is
  // drawn above the bars; none of its graphics take taps.
  uiRect->SetAsLastSibling();

  // Added after the level interface was moved to the end, so the modal and then the tutorial come
  // out above it and above both bars.
  gameWindow->levelsWillSoon =
      LevelsWillSoonLayout::Build(PicturesArea("Levels Will Soon", window));
  gameWindow->tutorialUI = TutorialLayout::Build(window);
  return gameWindow;
}
}  // namespace

// Does not look for an earlier build: a second call in the same scene would add another canvas,
// controller and window manager.
void GameScene::Build() {
  BuildServices();

  GameObject* canvasObject = GameObject::CreateWith<RectTransform>("Canvas");
  canvasObject->AddComponent<Canvas>();
  canvasObject->AddComponent<CanvasScaler>();
  Canvas::SyncRootCanvases();
  Transform* canvas = canvasObject->transform();

  // Among these siblings a window built later lies over one built earlier, until the loop below
  // lifts the overlays.
  GameWindow* gameWindow = BuildGameWindow(canvas);
  CompleteLevelWindow* complete = CompleteLevelWindowLayout::Build(canvas);
  TimesUpWindow* timesUp = TimesUpWindowLayout::Build(canvas);
  QuitWindow* quit = QuitWindowLayout::Build(canvas);
  SettingsWindow* settings = SettingsWindowLayout::Build(canvas);
  MenuWindow* menu = MenuWindowLayout::Build(canvas);
  RateUsWindow* rateUs = RateUsWindowLayout::Build(canvas);
  TermWindow* terms = TermAndLoadingWindowsLayout::BuildTermWindow(canvas);
  LoadingWindow* loading = TermAndLoadingWindowsLayout::BuildLoadingWindow(canvas);
  AdsNotReadyWidget* adNotReady = AdsNotReadyWidgetLayout::Build(canvas);
  // The result is not kept: nothing else here refers to this widget, and the window manager is not
  // given it.
  NoConnectionWidgetLayout::Build(canvas);
  // These open over the game or the menu window, the ad-not-ready popup over them in turn.
  for (Component* overlay :
       std::initializer_list<Component*>{complete, timesUp, quit, settings, rateUs, adNotReady}) {
    ModalLayout::DrawOverWindows(overlay->gameObject());
  }

  GameObject* controllerObject = GameObject::Create("GameController");
  auto* controller = controllerObject->AddComponent<GameController>();
  // The loader, the quit sender and the banner activator share the controller's object. The
  // controller and the sender point at each other, while the activator only points at the
  // controller.
  controller->_levelLoader = controllerObject->AddComponent<LevelLoader>();
  auto* postQuit = controllerObject->AddComponent<PostQuitLevelFinishSender>();
  postQuit->gameController = controller;
  controller->postQuitLevelFinishSender = postQuit;
  controllerObject->AddComponent<BannerActivator>()->gameController = controller;

  auto* windowManager = GameObject::Create("WindowManager")->AddComponent<WindowManager>();
  // Filled last, as it needs the pointer of each window listed. The ad-not-ready popup is not in
  // the list, so the manager does not get it; a new window that the manager should handle needs an
  // entry here.
  windowManager->windows = {gameWindow, complete, timesUp, quit,   menu,
                            rateUs,     settings, terms,   loading};
}
