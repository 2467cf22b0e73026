#pragma once
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>

#include "engine/ui/Sprite.h"

// The sprites of one area by name: its background, its three previews and one card icon per
// layer, named by the layer id plus 1 ("1" for layer 0). The settings asset maps every name to a
// picture reference (AreaSprite). A sprite is read when it is asked for and kept by whoever
// shows it, not here.
class AreaAtlas {
 public:
  // Null when the atlas has no sprite of that name, or its picture is missing (logged once).
  std::shared_ptr<Sprite> GetSprite(const std::string& spriteName) const;
  bool HasSprite(const std::string& spriteName) const { return _paths.contains(spriteName); }

  // An object from sprite names to picture references.
  void Deserialize(const nlohmann::json& stored);

 private:
  std::map<std::string, std::string> _paths;
  mutable std::set<std::string> _missing;
};
