#pragma once
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vector.h"

class Image;
class RectTransform;
class Text;
class Transform;

// The ad SDK's own layer over the game: a screen-space canvas above every canvas of the game,
// kept across scene loads, on which the full-screen advertisements and the banner are drawn with
// the engine's interface objects. Sizes are canvas pixels of the 1080x1920 reference screen.
namespace AdOverlay {
// The overlay canvas, made on first use (again after the engine shut down).
Transform* Canvas();
Image* Box(const std::string& name, Transform* parent, Vector2 position, Vector2 size, Color color);
Text* Label(const std::string& name, Transform* parent, Vector2 position, Vector2 size,
            float fontSize, Color color);
}  // namespace AdOverlay
