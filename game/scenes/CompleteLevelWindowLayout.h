#pragma once

class CompleteLevelWindow;
class Transform;

// The level-complete overlay over the canvas: a backdrop that takes every tap meant for the level
// below, the vignette, glow and flares, the frame where the finished picture scales in, the level
// texts, the star counter the awarded star flies into, the hard-level signs, and the continue and
// main-menu buttons.
namespace CompleteLevelWindowLayout {
CompleteLevelWindow* Build(Transform* canvas);
}
