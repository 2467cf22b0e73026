#include "game/meta/AreaAtlas.h"

#include "engine/res/JsonFields.h"
#include "engine/ui/PictureSprite.h"

std::shared_ptr<Sprite> AreaAtlas::GetSprite(const std::string& spriteName) const {
  auto loaded = _loaded.find(spriteName);
  if (loaded != _loaded.end()) return loaded->second;
  auto path = _paths.find(spriteName);
  if (path == _paths.end()) return nullptr;
  // A missing picture is remembered as missing, so that its error is logged once.
  return _loaded[spriteName] = PictureSprite::Load(path->second);
}

void AreaAtlas::Deserialize(const nlohmann::json& stored) {
  _paths.clear();
  _loaded.clear();
  for (const auto& entry : stored.items()) {
    std::string resourcePath;
    JsonFields::Read(stored, entry.key().c_str(), resourcePath);
    if (!resourcePath.empty()) _paths.emplace(entry.key(), resourcePath);
  }
}
