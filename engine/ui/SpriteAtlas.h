#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"

// Sprites packed into one sheet: a JSON resource that names a PNG beside it and lists the sprites:
//   {"texture": "sheet.png",
//    "sprites": [{"name": "star", "x": 0, "y": 0, "w": 64, "h": 64,
//                 "pivot": [0.5, 0.5], "border": [0, 0, 0, 0]}]}
// x and y are pixels from the sheet's top-left corner, as the art tool writes them; the sprite's
// rect counts from the lower-left like every other engine rectangle. Pivot and border may be
// left out. A sprite packed without its transparent margins also gives "source": [w, h], the
// whole picture's size, and "offset": [x, y], where its pixels lie in it from the top-left.
// A sprite may name a sheet of its own ("texture" in its entry): an atlas can keep big pictures
// apart, each loaded only with the sprites cut from it. The atlas's own "texture" may then be
// left out.
class SpriteAtlas : public Object {
 public:
  // Null, with a logged error, when the resource or its sheet is missing or malformed; a bad
  // sprite entry is logged and left out.
  static std::shared_ptr<SpriteAtlas> Load(const std::string& resourcePath);

  // Null when the atlas has no sprite of that name.
  std::shared_ptr<Sprite> GetSprite(const std::string& spriteName) const;
  int spriteCount() const { return static_cast<int>(sprites_.size()); }
  // The atlas's own sheet; null when every sprite names its own.
  const std::shared_ptr<Texture>& texture() const { return texture_; }

 private:
  std::shared_ptr<Texture> texture_;
  std::unordered_map<std::string, std::shared_ptr<Sprite>> sprites_;
};
