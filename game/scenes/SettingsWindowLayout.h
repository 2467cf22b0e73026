#pragma once

class SettingsWindow;
class Transform;

// The settings overlay over the canvas: a dimming backdrop that takes every tap meant for what
// lies below, and the panel with its title and close button, the music, sound and vibration
// switches, the language and contact buttons, the main-menu button, and the block of text links
// (agreement, terms, privacy, the consent popup and the consent platform's choices) that the
// layout assets place.
namespace SettingsWindowLayout {
SettingsWindow* Build(Transform* canvas);
}
