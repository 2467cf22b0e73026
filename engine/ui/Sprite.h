#pragma once
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Texture.h"
#include "engine/ui/Vector4.h"

// A region of a texture that images and sprite renderers draw. rect is in texture pixels from the
// texture's lower-left corner; pivot is a fraction of the rect; border (left, bottom, right, top,
// pixels) is what a sliced image keeps unstretched.
class Sprite : public Object {
 public:
  static std::shared_ptr<Sprite> Create(const std::string& name, std::shared_ptr<Texture> texture,
                                        Rect rect, Vector2 pivot = {0.5f, 0.5f},
                                        Vector4 border = {});

  std::shared_ptr<Texture> texture;
  Rect rect;
  Vector2 pivot{0.5f, 0.5f};
  Vector4 border;
  float pixelsPerUnit = 100;
  // For a sprite packed without its transparent margins: the size of the whole picture it was
  // cut from, and where its pixels lie in that picture (from its lower-left corner). A zero size
  // means the sprite is the whole picture.
  Vector2 untrimmedSize;
  Vector2 trimOffset;

  Vector2 size() const { return rect.size(); }
};
