#pragma once

class TimesUpWindow;
class Transform;

// The out-of-lives dialog over the canvas: the dimming backdrop, the panel with its broken heart,
// the pulsing extra-life button with its video badge, and the restart button that fades in late.
namespace TimesUpWindowLayout {
TimesUpWindow* Build(Transform* canvas);
}
