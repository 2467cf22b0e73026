#pragma once
#include <memory>
#include <string>

#include "engine/ui/Sprite.h"

// The meta areas' pictures by reference: "Meta/Area0/Layers#layer_3" is a sprite of an area's
// atlas, "Meta/Area0/thumbnail" a picture file of its own. Nothing here keeps a picture: it lives
// as long as something shows it, so an area's art goes once the player has moved on.
namespace AreaSprite {

// Null, with a logged error, when the atlas, the sprite or the picture is missing.
std::shared_ptr<Sprite> Load(const std::string& reference);

}  // namespace AreaSprite
