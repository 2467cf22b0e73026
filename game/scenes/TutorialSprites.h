#pragma once
#include <memory>
#include <string>

class Image;
class Sprite;
class SpriteAtlas;
class Transform;

// The tutorial atlas's pictures, for the layouts of the tutorials' pieces.
class TutorialSprites {
 public:
  TutorialSprites();

  // Null, with a logged error, when the atlas lacks it.
  std::shared_ptr<Sprite> Get(const std::string& name) const;
  // The same picture at a size in units of its own, for sprite masks, which are sized in units.
  std::shared_ptr<Sprite> InUnits(const std::string& name, float unitsAcross) const;
  // The picture at its own size, its pivot (where it points) on its holder's origin; it takes no
  // taps.
  Image* Picture(const std::string& name, const std::string& sprite, Transform* parent) const;

 private:
  std::shared_ptr<SpriteAtlas> _atlas;
};
