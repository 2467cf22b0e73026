/*
 * Reads a JSON atlas description into named sprites that share their sheet textures. Load checks
 * the document's outline, fetches the atlas's own sheet if it names one, then checks each entry
 * and turns its top-left coordinates into the engine's lower-left ones. A fault in the outline or
 * in the atlas's own sheet gives up the whole atlas, while a fault in an entry drops that entry
 * alone. GetSprite afterwards just looks names up.
 */
#include "engine/ui/SpriteAtlas.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/res/Resources.h"
#include "engine/ui/PictureSprite.h"

namespace {
// An absent key counts as success and leaves out at the caller's defaults. On failure out may be
// partly overwritten, so the caller must discard it.
bool ReadVector(const nlohmann::json& entry, const char* key, float* out, size_t count) {
  if (!entry.contains(key)) return true;
  const auto& value = entry[key];
  if (!value.is_array() || value.size() != count) return false;
  for (size_t i = 0; i < count; ++i) {
    if (!value[i].is_number()) return false;
    out[i] = value[i].get<float>();
  }
  return true;
}
}  // namespace

std::shared_ptr<SpriteAtlas> SpriteAtlas::Load(const std::string& resourcePath) {
  const auto file = Resources::Find(resourcePath, {".json"});
  if (!file) {
    Debug::LogError("SpriteAtlas: no atlas at '" + resourcePath + "'");
    return nullptr;
  }
  const auto stored = Resources::LoadJson(resourcePath);
  if (!stored) return nullptr;
  const nlohmann::json& j = *stored;
  const bool hasSheet = j.is_object() && j.contains("texture") && j["texture"].is_string();
  // A missing "texture" is accepted, since entries may name their own sheets, but one that is
  // present and not a string rejects the atlas.
  if (!j.is_object() || !j.contains("sprites") || !j["sprites"].is_array() ||
      (j.contains("texture") && !hasSheet)) {
    Debug::LogError("SpriteAtlas '" + resourcePath + "': needs a \"texture\" and \"sprites\"");
    return nullptr;
  }
  // Sheets by name, so each is requested once per Load. A failed one is kept as null, so its error
  // is logged once however many sprites name it.
  std::map<std::string, std::shared_ptr<Texture>> sheets;
  // Null, logged, for a sheet that is missing or not a PNG.
  const auto sheetNamed = [&](const std::string& sheetName) -> std::shared_ptr<Texture> {
    auto known = sheets.find(sheetName);
    if (known != sheets.end()) return known->second;
    const auto sheet = file->parent_path() / sheetName;
    auto texture = PictureSprite::SharedTexture(sheet);
    if (!texture) {
      Debug::LogError("SpriteAtlas '" + resourcePath + "': sheet '" + sheet.string() +
                      "' is missing or not a PNG");
    }
    return sheets[sheetName] = texture;
  };
  auto atlas = std::make_shared<SpriteAtlas>();
  // Keeps what follows the last slash. Without a slash, rfind returns npos and npos + 1 wraps to
  // 0, so the whole path becomes the name.
  atlas->name = resourcePath.substr(resourcePath.rfind('/') + 1);
  if (hasSheet) {
    atlas->texture_ = sheetNamed(j["texture"].get<std::string>());
    if (!atlas->texture_) return nullptr;
  }
  for (const auto& entry : j["sprites"]) {
    const bool named = entry.is_object() && entry.contains("name") && entry["name"].is_string();
    // The "?" merely gives the messages below something to print; an entry without a name starts
    // out invalid and is never stored.
    const std::string spriteName = named ? entry["name"].get<std::string>() : "?";
    const bool ownSheet = named && entry.contains("texture") && entry["texture"].is_string();
    const std::shared_ptr<Texture> texture =
        ownSheet ? sheetNamed(entry["texture"].get<std::string>()) : atlas->texture_;
    if (!texture) {
      Debug::LogError("SpriteAtlas '" + resourcePath + "': sprite '" + spriteName +
                      "' has no sheet; left out");
      continue;
    }
    float box[4] = {0, 0, 0, 0}, pivot[2] = {0.5f, 0.5f}, border[4] = {0, 0, 0, 0};
    float source[2] = {0, 0}, offset[2] = {0, 0};
    bool valid = named;
    // The sheet's description counts y from the top, as image tools do; sprites keep their rect
    // from the bottom, as the rest of the engine does.
    const char* keys[4] = {"x", "y", "w", "h"};
    for (int i = 0; valid && i < 4; ++i) {
      valid = entry.contains(keys[i]) && entry[keys[i]].is_number();
      if (valid) box[i] = entry[keys[i]].get<float>();
    }
    valid = valid && ReadVector(entry, "pivot", pivot, 2) && ReadVector(entry, "border", border, 4);
    valid =
        valid && ReadVector(entry, "source", source, 2) && ReadVector(entry, "offset", offset, 2);
    // One positive side is enough to count as trimmed. A source whose other side is zero then
    // fails the checks below, because the box must have a positive size and fit inside the source.
    const bool trimmed = source[0] > 0 || source[1] > 0;
    valid =
        valid && (!trimmed || (offset[0] >= 0 && offset[1] >= 0 &&
                               offset[0] + box[2] <= source[0] && offset[1] + box[3] <= source[1]));
    valid = valid && box[2] > 0 && box[3] > 0 && box[0] >= 0 && box[1] >= 0 &&
            box[0] + box[2] <= texture->width && box[1] + box[3] <= texture->height;
    if (!valid) {
      Debug::LogError("SpriteAtlas '" + resourcePath + "': sprite '" + spriteName +
                      "' is malformed or outside the sheet; left out");
      continue;
    }
    // Flips y to count from the bottom: in a sheet 256 high, y 10 and h 64 give 256 - 10 - 64 =
    // 182.
    const float fromBottom = static_cast<float>(texture->height) - box[1] - box[3];
    auto sprite =
        Sprite::Create(spriteName, texture, Rect(box[0], fromBottom, box[2], box[3]),
                       {pivot[0], pivot[1]}, {border[0], border[1], border[2], border[3]});
    if (trimmed) {
      sprite->untrimmedSize = {source[0], source[1]};
      // The same flip inside the untrimmed picture: source height 100, offset 20 and h 64 leave 16
      // pixels below.
      sprite->trimOffset = {offset[0], source[1] - offset[1] - box[3]};
    }
    // A later entry with the same name replaces the earlier one.
    atlas->sprites_[spriteName] = std::move(sprite);
  }
  return atlas;
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(const std::string& spriteName) const {
  auto it = sprites_.find(spriteName);
  return it == sprites_.end() ? nullptr : it->second;
}
