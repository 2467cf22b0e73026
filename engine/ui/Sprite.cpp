/*
 * Builds a shared sprite from its parts; pixelsPerUnit and the trim fields keep their defaults
 * until a caller sets them.
 */
#include "engine/ui/Sprite.h"

std::shared_ptr<Sprite> Sprite::Create(const std::string& name, std::shared_ptr<Texture> texture,
                                       Rect rect, Vector2 pivot, Vector4 border) {
  auto sprite = std::make_shared<Sprite>();
  sprite->name = name;
  sprite->texture = std::move(texture);
  sprite->rect = rect;
  sprite->pivot = pivot;
  sprite->border = border;
  return sprite;
}
