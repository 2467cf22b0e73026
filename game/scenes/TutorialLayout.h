#pragma once

class RectTransform;
class TutorialUI;

// The first-level tutorial's pieces on the game window, above everything else of the window: the
// white cover, the dimming layer with its circle masks, the hands pointing at differences, the
// pinch hands, the hand on the hint button and the continue finale.
namespace TutorialLayout {
TutorialUI* Build(RectTransform* window);
}
