#pragma once

class GameWindow;
class RectTransform;

// The game window's menus and the level interface's number, stars and hint, wired into the
// window and its LevelUI (which must already hold its checkmark row).
namespace GameWindowLayout {
void Build(GameWindow* window, RectTransform* windowRect, RectTransform* levelUIRect);
}
