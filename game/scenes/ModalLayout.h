#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vector.h"

class Button;
class GameObject;
class Image;
class ImageColorLerp;
namespace Moravine::Animations {
class ScalingByCurve;
}
class RectTransform;
class Sprite;
class SpriteAtlas;
class Text;
class Transform;

// The pieces every modal of the game scene is made of, drawn from the interface atlas: a dimming
// backdrop over the whole screen, the panel, its texts and its buttons. Sizes are canvas pixels of
// the 1080x1920 portrait screen.
class ModalLayout {
 public:
  static constexpr Color kShroudColor{0.08f, 0.06f, 0.14f, 0.62f};
  static constexpr Color kInkColor{0.24f, 0.18f, 0.32f, 1};
  // The layer of the windows and popups that open over the game or the menu window: above every
  // layer those two raise inside themselves.
  static constexpr int kOverWindowsSortingOrder = 100;

  ModalLayout();

  // Null, with a logged error, when the atlas lacks it.
  std::shared_ptr<::Sprite> UiSprite(const std::string& name) const;

  // Draws the modal, and takes its taps, in the layer over the game and the menu window, so that
  // nothing of the window it opens over lies above it. Among such modals the later sibling lies
  // on top, as a shown window moves to the end of its siblings.
  static void DrawOverWindows(GameObject* modal);
  // Takes every tap inside the parent's rectangle, so that nothing below an open modal hears one.
  static Image* Backdrop(Transform* parent, Color color = kShroudColor);
  // A backdrop that fades from clear to the shroud colour each time its window opens.
  static ImageColorLerp* FadingBackdrop(Transform* parent);
  // The panel pops in each time the window opens; the shrink returned is the window's to start on
  // its close.
  static Moravine::Animations::ScalingByCurve* PopInAndShrink(GameObject* window, Transform* panel);
  RectTransform* Panel(Transform* parent, Vector2 size, Vector2 position = {}) const;
  // A translated label, fitted to its rectangle; with no text id, one that code writes.
  static Text* Label(Transform* parent, const std::string& stringId, Vector2 position, Vector2 size,
                     float maxFontSize, Color color = kInkColor);
  // A sliced button of the atlas with a caption (as Label), calling onClick when clicked (none: the
  // caller wires the button itself).
  Button* CaptionButton(Transform* parent, const std::string& sprite, const std::string& stringId,
                        Vector2 position, Vector2 size, std::function<void()> onClick) const;
  // A round button of the atlas with an icon of it on its face.
  Button* IconButton(Transform* parent, const std::string& icon, Vector2 position,
                     std::function<void()> onClick) const;

 private:
  std::shared_ptr<SpriteAtlas> _atlas;
};
