#pragma once

class AdsNotReadyWidget;
class Transform;

// The no-video popup over the canvas, hidden until a missing rewarded advertisement asks for it:
// a backdrop that keeps taps off the windows below, the panel with its no-connection icon and the
// OK button.
namespace AdsNotReadyWidgetLayout {
AdsNotReadyWidget* Build(Transform* canvas);
}
