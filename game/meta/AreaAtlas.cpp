/*
 * Resolves sprite names to picture references and loads the picture at each request, keeping no
 * sprite itself. Only failures are remembered, in a set that GetSprite may change although it is
 * const.
 */
#include "game/meta/AreaAtlas.h"

#include "engine/res/JsonFields.h"
#include "game/meta/AreaSprite.h"

std::shared_ptr<Sprite> AreaAtlas::GetSprite(const std::string& spriteName) const {
  auto path = _paths.find(spriteName);
  // A missing picture is remembered as missing, so that its error is logged once.
  if (path == _paths.end() || _missing.contains(spriteName)) return nullptr;
  auto sprite = AreaSprite::Load(path->second);
  if (!sprite) _missing.insert(spriteName);
  return sprite;
}

void AreaAtlas::Deserialize(const nlohmann::json& stored) {
  _paths.clear();
  // Forgetting the failures lets a name be tried again with its new reference.
  _missing.clear();
  for (const auto& entry : stored.items()) {
    std::string resourcePath;
    JsonFields::Read(stored, entry.key().c_str(), resourcePath);
    // A name with an empty reference is left out, so HasSprite denies it.
    if (!resourcePath.empty()) _paths.emplace(entry.key(), resourcePath);
  }
}
