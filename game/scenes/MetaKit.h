#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "game/scenes/ModalLayout.h"

class Animator;
class Button;
class GameObject;
class ImageColorByCurve;
class ParticleSystem;
class SpriteAtlas;
namespace Code::UI {
class ProgressBarWithText;
}
namespace Moravine::Animations {
class ScalingByCurve;
}

// The pieces the menu and its meta popups are made of: the modal pieces of the interface atlas
// and the sprites of the meta atlas, icon buttons that pulse while they invite a press, progress
// bars and the curves the popups scale and fade by.
class MetaKit : public ModalLayout {
 public:
  MetaKit();

  // Null, with a logged error, when the meta atlas lacks it.
  std::shared_ptr<::Sprite> MetaSprite(const std::string& name) const;
  // A picture that takes no taps.
  Image* Picture(const std::string& name, std::shared_ptr<::Sprite> sprite, Transform* parent,
                 Vector2 position, Vector2 size) const;
  // A face with an icon on it that pulses gently while its animator is on.
  Button* IconButton(const std::string& name, const std::string& face, const std::string& icon,
                     Transform* parent, Vector2 position, Vector2 size,
                     std::function<void()> onClick) const;
  // A filled bar over its back plate, with its text on top.
  Code::UI::ProgressBarWithText* Progress(const std::string& name, Transform* parent,
                                          Vector2 position, Vector2 size) const;

  // The idle pulse of a button that invites a press.
  static Animator* Pulse(GameObject* button);
  // Scale-in with a small overshoot, and scale-out, of a popup's content.
  static Moravine::Animations::ScalingByCurve* ScaleIn(GameObject* host);
  static Moravine::Animations::ScalingByCurve* ScaleOut(GameObject* host);
  // Colour from `from` to `to` over the seconds, eased.
  static ImageColorByCurve* ColorFade(GameObject* host, Color from, Color to, float seconds);
  // A one-shot burst of soft dots, played from code.
  static ParticleSystem* Burst(const std::string& name, Transform* parent, int count, float speed,
                               Color color);

 private:
  std::shared_ptr<SpriteAtlas> _meta;
};
