#pragma once
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/ui/Sprite.h"

// The sprites of one area by name: its background, its three previews and one card icon per
// layer, named by the layer id plus 1 ("1" for layer 0). Each is a generated picture file of its
// own; the settings asset maps every name to the picture's resource path, and a picture is read
// the first time its sprite is asked for.
class AreaAtlas {
 public:
  // Null when the atlas has no sprite of that name, or its picture is missing (logged).
  std::shared_ptr<Sprite> GetSprite(const std::string& spriteName) const;
  bool HasSprite(const std::string& spriteName) const { return _paths.contains(spriteName); }

  // An object from sprite names to resource paths.
  void Deserialize(const nlohmann::json& stored);

 private:
  std::map<std::string, std::string> _paths;
  mutable std::map<std::string, std::shared_ptr<Sprite>> _loaded;
};
