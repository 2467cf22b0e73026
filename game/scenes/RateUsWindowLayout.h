#pragma once

class RateUsWindow;
class Transform;

// The rating dialog: a panel with its title and prompt, a row of five star buttons whose lit
// stars the window switches, the rate button and the exit button.
namespace RateUsWindowLayout {
RateUsWindow* Build(Transform* canvas);
}
