/*
 * Resolves a picture reference by splitting it at the first '#': the text before it names an atlas
 * and the text after it a sprite; without a mark the whole reference is a picture file.
 */
#include "game/meta/AreaSprite.h"

#include "engine/core/Debug.h"
#include "engine/ui/PictureSprite.h"
#include "engine/ui/SpriteAtlas.h"

namespace AreaSprite {

std::shared_ptr<Sprite> Load(const std::string& reference) {
  const auto mark = reference.find('#');
  if (mark == std::string::npos) return PictureSprite::Load(reference);
  const auto atlas = SpriteAtlas::Load(reference.substr(0, mark));
  if (!atlas) return nullptr;
  auto sprite = atlas->GetSprite(reference.substr(mark + 1));
  if (!sprite) Debug::LogError("AreaSprite: no sprite '" + reference + "'");
  return sprite;
}

}  // namespace AreaSprite
