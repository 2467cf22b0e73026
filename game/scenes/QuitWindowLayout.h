#pragma once

class QuitWindow;
class Transform;

// The leave-level question over the canvas: the dimming backdrop, the panel that pops in and
// shrinks away, the continue and leave buttons; and the back-key listener that opens it.
namespace QuitWindowLayout {
QuitWindow* Build(Transform* canvas);
}
