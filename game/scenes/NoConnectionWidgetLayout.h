#pragma once

class NoConnectionWidget;
class Transform;

// The no-connection panel: hidden until shown, with a button that probes the network again.
namespace NoConnectionWidgetLayout {
NoConnectionWidget* Build(Transform* canvas);
}
