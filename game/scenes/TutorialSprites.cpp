/*
 * Looks pictures up by name in the tutorial atlas, loaded once in the constructor, and hands them
 * out as they are, rescaled, or as ready image objects. A missing atlas is logged like a missing
 * picture.
 */
#include "game/scenes/TutorialSprites.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "game/scenes/UiRects.h"

TutorialSprites::TutorialSprites() : _atlas(SpriteAtlas::Load("Atlases/Tutorial")) {}

std::shared_ptr<Sprite> TutorialSprites::Get(const std::string& name) const {
  auto sprite = _atlas ? _atlas->GetSprite(name) : nullptr;
  if (!sprite) Debug::LogError("TutorialSprites: the tutorial atlas has no sprite '" + name + "'");
  return sprite;
}

std::shared_ptr<Sprite> TutorialSprites::InUnits(const std::string& name, float unitsAcross) const {
  auto atlasSprite = Get(name);
  if (!atlasSprite) return nullptr;
  auto sprite = Sprite::Create(name, atlasSprite->texture, atlasSprite->rect, atlasSprite->pivot);
  // The copy leaves the atlas's own sprite unchanged. A picture 256 wide asked for at 2 units gets
  // 128 pixels per unit, so unitsAcross must not be zero.
  sprite->pixelsPerUnit = atlasSprite->rect.width / unitsAcross;
  return sprite;
}

Image* TutorialSprites::Picture(const std::string& name, const std::string& sprite,
                                Transform* parent) const {
  auto picture = Get(sprite);
  RectTransform* rect = UiRects::Centred(name, parent, {}, picture ? picture->size() : Vector2{});
  auto* image = rect->gameObject()->AddComponent<Image>();
  image->SetSprite(picture);
  image->raycastTarget = false;
  // Without a picture the object stays, with no sprite.
  if (picture) rect->SetPivot(picture->pivot);
  rect->SetAnchoredPosition({0, 0});
  return image;
}
