#pragma once

class CompleteLevelWindow;
class RectTransform;
class TutorialCompleteWindow;

// The menu tutorial's dimming, cut-out and hand on the level-complete window, over everything
// else of the window; the main-menu button must already be built.
namespace TutorialCompleteWindowLayout {
TutorialCompleteWindow* Build(CompleteLevelWindow* window, RectTransform* windowRect);
}
