/*
 * Converts levels between JSON text and the LevelFile structures. Load passes a file's text to
 * Parse, which pulls every field through one Reader; after a fault the Reader hands back zeros or
 * empty values, so Parse tests for failure once, at the end, and then returns the error without a
 * level. ToJson writes the same fields in a fixed order. Reading checks presence, types and
 * integer range, not whether rectangles or the two trigger lists make sense.
 */
#include "game/gameplay/file/LevelFile.h"

#include <cstdio>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

namespace levelfile {
namespace {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// Reads fields without exceptions; the first fault wins and names the field's path, so a level
// author sees "upTriggers[3].rect.width: ..." instead of a bare type error.
class Reader {
 public:
  // The error text doubles as the failure flag; Fail cannot store an empty one, because it adds a
  // colon itself.
  bool Failed() const { return !error_.empty(); }
  const std::string& Error() const { return error_; }

  void Fail(const std::string& path, const std::string& message) {
    if (!Failed()) error_ = path + ": " + message;
  }

  const Json* Field(const Json& object, const std::string& path, const char* name) {
    // Fields of the root have an empty parent path and are named without a leading dot.
    const std::string fieldPath = path.empty() ? name : path + "." + name;
    if (!object.is_object()) {
      Fail(path.empty() ? "level" : path, "expected an object");
      return nullptr;
    }
    auto found = object.find(name);
    if (found == object.end()) {
      Fail(fieldPath, "missing");
      return nullptr;
    }
    // Points into the parsed document, so it is valid only while that document lives.
    return &*found;
  }

  int Int(const Json& object, const std::string& path, const char* name) {
    const Json* value = Field(object, path, name);
    if (!value) return 0;
    const std::string fieldPath = path.empty() ? name : path + "." + name;
    if (!value->is_number_integer()) {
      Fail(fieldPath, "expected an integer");
      return 0;
    }
    // Read in 64 bits before the range test, so 3000000000 is reported instead of being cut down
    // to an int.
    const auto number = value->get<std::int64_t>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
      Fail(fieldPath, "integer out of range");
      return 0;
    }
    return static_cast<int>(number);
  }

  std::string Text(const Json& object, const std::string& path, const char* name) {
    const Json* value = Field(object, path, name);
    if (!value) return {};
    if (!value->is_string()) {
      Fail(path.empty() ? name : path + "." + name, "expected a string");
      return {};
    }
    return value->get<std::string>();
  }

  PixelRect Rect(const Json& object, const std::string& path, const char* name) {
    const Json* value = Field(object, path, name);
    if (!value) return {};
    const std::string rectPath = path + "." + name;
    // Braces evaluate from left to right, so with several bad fields the first in the order x, y,
    // width, height is the one reported.
    return {Int(*value, rectPath, "x"), Int(*value, rectPath, "y"), Int(*value, rectPath, "width"),
            Int(*value, rectPath, "height")};
  }

  Trigger ReadTrigger(const Json& object, const std::string& path) {
    Trigger trigger;
    trigger.index = Int(object, path, "index");
    trigger.rect = Rect(object, path, "rect");
    // Patch and center may be absent, but once the key is there all their fields are required, and
    // a null value is a fault. The contains test must come first, as operator[] on a const object
    // needs an existing key.
    if (object.is_object() && object.contains("patch")) {
      const Json& patch = object["patch"];
      const std::string patchPath = path + ".patch";
      trigger.patch = Patch{Text(patch, patchPath, "file"), Rect(patch, patchPath, "rect")};
    }
    if (object.is_object() && object.contains("center")) {
      const Json& center = object["center"];
      const std::string centerPath = path + ".center";
      trigger.center = PixelPoint{Int(center, centerPath, "x"), Int(center, centerPath, "y")};
    }
    if (const Json* padding = Field(object, path, "padding")) {
      const std::string paddingPath = path + ".padding";
      trigger.padding = {Int(*padding, paddingPath, "left"), Int(*padding, paddingPath, "top"),
                         Int(*padding, paddingPath, "right"), Int(*padding, paddingPath, "bottom")};
    }
    return trigger;
  }

  std::vector<Trigger> Triggers(const Json& object, const char* name) {
    std::vector<Trigger> triggers;
    const Json* list = Field(object, "", name);
    if (!list) return triggers;
    if (!list->is_array()) {
      Fail(name, "expected an array");
      return triggers;
    }
    // Stops at the first fault, since Parse would discard whatever was read after it.
    for (std::size_t i = 0; i < list->size() && !Failed(); ++i) {
      triggers.push_back(
          ReadTrigger((*list)[i], std::string(name) + "[" + std::to_string(i) + "]"));
    }
    return triggers;
  }

 private:
  std::string error_;
};

// The ordered type keeps the keys in the order written here, so equal levels give equal text.
OrderedJson RectJson(const PixelRect& rect) {
  return {{"x", rect.x}, {"y", rect.y}, {"width", rect.width}, {"height", rect.height}};
}

OrderedJson TriggerJson(const Trigger& trigger) {
  OrderedJson json;
  json["index"] = trigger.index;
  json["rect"] = RectJson(trigger.rect);
  // An absent patch or center is left out, not written as null, which ReadTrigger would refuse.
  if (trigger.patch) {
    json["patch"] = {{"file", trigger.patch->file}, {"rect", RectJson(trigger.patch->rect)}};
  }
  if (trigger.center) json["center"] = {{"x", trigger.center->x}, {"y", trigger.center->y}};
  json["padding"] = {{"left", trigger.padding.left},
                     {"top", trigger.padding.top},
                     {"right", trigger.padding.right},
                     {"bottom", trigger.padding.bottom}};
  return json;
}

}  // namespace

// Shared edges count as inside, so an area contains itself.
bool PixelEdges::Contains(const PixelEdges& other) const {
  return other.left >= left && other.top >= top && other.right <= right && other.bottom <= bottom;
}

// Strict comparisons: an area ending at 100 and one starting at 100 only touch and do not
// intersect.
bool PixelEdges::Intersects(const PixelEdges& other) const {
  return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
}

PixelEdges Trigger::HitEdges() const {
  const PixelEdges edges = rect.Edges();
  // A rectangle at (10, 20) of 30 by 40 with padding 5 on each side gives the edges 5, 15, 45 and
  // 65.
  return {edges.left - padding.left, edges.top - padding.top, edges.right + padding.right,
          edges.bottom + padding.bottom};
}

// An odd size rounds the middle down: x 10 and width 5 give 12.
PixelPoint Trigger::CenterOrMiddle() const {
  // Halfway in 64 bits; a rectangle the validator passed has its middle in the picture.
  return center.value_or(PixelPoint{static_cast<int>(rect.x + std::int64_t{rect.width} / 2),
                                    static_cast<int>(rect.y + std::int64_t{rect.height} / 2)});
}

std::string LevelFile::ToJson() const {
  OrderedJson json;
  json["picture"] = picture;
  json["pictureSize"] = {{"width", width}, {"height", height}};
  json["levelTime"] = levelTime;
  json["errorTime"] = errorTime;
  for (const auto* side : {&upTriggers, &downTriggers}) {
    // Made an array up front, so a side without triggers is written as [] and not as null, which
    // Triggers would reject.
    OrderedJson list = OrderedJson::array();
    for (const Trigger& trigger : *side) list.push_back(TriggerJson(trigger));
    json[side == &upTriggers ? "upTriggers" : "downTriggers"] = std::move(list);
  }
  // The library throws here on text that is not valid UTF-8, so picture and patch names must be.
  return json.dump(2) + "\n";
}

LevelFileLoad LevelFile::Parse(std::string_view text) {
  // The last argument turns exceptions off; broken text gives a discarded value instead.
  const Json json = Json::parse(text.begin(), text.end(), nullptr, false);
  if (json.is_discarded()) return {std::nullopt, "not valid JSON"};
  Reader reader;
  LevelFile level;
  level.picture = reader.Text(json, "", "picture");
  // A missing size is a fault, so the struct's default width and height never stand in for it.
  if (const Json* size = reader.Field(json, "", "pictureSize")) {
    level.width = reader.Int(*size, "pictureSize", "width");
    level.height = reader.Int(*size, "pictureSize", "height");
  }
  level.levelTime = reader.Int(json, "", "levelTime");
  level.errorTime = reader.Int(json, "", "errorTime");
  level.upTriggers = reader.Triggers(json, "upTriggers");
  level.downTriggers = reader.Triggers(json, "downTriggers");
  if (reader.Failed()) return {std::nullopt, reader.Error()};
  return {std::move(level), {}};
}

LevelFileLoad LevelFile::Load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {std::nullopt, file.string() + ": cannot be opened"};
  std::ostringstream text;
  text << in.rdbuf();
  LevelFileLoad load = Parse(text.str());
  // Parse knows only field paths, so the file's name is put in front here.
  if (!load.level) load.error = file.string() + ": " + load.error;
  return load;
}

std::string LevelKey(int levelId) {
  char key[32];
  // Pads to four digits but does not cut: 12345 gives "Level 12345". The buffer has room for any
  // int.
  std::snprintf(key, sizeof key, "Level %04d", levelId);
  return key;
}

std::filesystem::path AssetFolder(const std::filesystem::path& levelJson) {
  // Drops the extension only, so "packs/Level 0007.json" gives "packs/Level 0007".
  return levelJson.parent_path() / levelJson.stem();
}

}  // namespace levelfile
