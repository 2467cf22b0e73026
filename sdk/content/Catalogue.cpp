/*
 * Turns the catalogue's JSON text into lookup tables and back. Parse checks the version, then
 * reads the bundles, then the keys, because each key must name a bundle that is already known. It
 * fills a local catalogue and returns it only after the last check, so a caller never gets a
 * partial one. The lookups return pointers into the catalogue's own containers, which hold only as
 * long as those are not changed or destroyed.
 */
#include "sdk/content/Catalogue.h"

#include <nlohmann/json.hpp>
#include <set>

#include "engine/res/JsonText.h"
#include "sdk/content/SafePath.h"

namespace Content {
namespace {
using nlohmann::json;

// Upper-case digits are refused because digests are compared as text. The cache also builds file
// names from this value, and 64 hex digits can hold neither a slash nor a dot.
bool IsSha256Hex(const std::string& text) {
  if (text.size() != 64) return false;
  for (const char c : text) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

CatalogueParse Refused(const std::string& why) { return {std::nullopt, why}; }

// Returns what is wrong, or an empty text when the bundle is filled. After a failure the bundle
// may already have its name, so the caller has to drop it.
std::string ReadBundle(const json& item, BundleInfo& bundle) {
  if (!item.is_object()) return "a bundle is not an object";
  const auto name = item.find("name");
  const auto file = item.find("file");
  const auto size = item.find("size");
  const auto sha = item.find("sha256");
  if (name == item.end() || !name->is_string() || !IsSafeName(name->get<std::string>())) {
    return "a bundle has no usable name";
  }
  bundle.name = name->get<std::string>();
  if (file == item.end() || !file->is_string() || !IsSafeRelativePath(file->get<std::string>())) {
    return "bundle " + bundle.name + " has no usable file";
  }
  // The unsigned test turns away negative and fractional numbers before the value is read. A size
  // of exactly 1073741824 (1 << 30) still passes, and one byte more does not.
  if (size == item.end() || !size->is_number_unsigned() || size->get<std::uint64_t>() == 0 ||
      size->get<std::uint64_t>() > Catalogue::kMaxBundleBytes) {
    return "bundle " + bundle.name + " has no usable size";
  }
  if (sha == item.end() || !sha->is_string() || !IsSha256Hex(sha->get<std::string>())) {
    return "bundle " + bundle.name + " has no usable sha256";
  }
  bundle.file = file->get<std::string>();
  bundle.size = size->get<std::uint64_t>();
  bundle.sha256 = sha->get<std::string>();
  return "";
}
}  // namespace

const BundleInfo* Catalogue::Bundle(const std::string& name) const {
  for (const auto& bundle : bundles) {
    if (bundle.name == name) return &bundle;
  }
  return nullptr;
}

const KeyEntry* Catalogue::Key(const std::string& key) const {
  const auto found = keys.find(key);
  return found == keys.end() ? nullptr : &found->second;
}

// Null for an unknown key, and also for a key whose bundle is not listed, which Parse rules out
// but a catalogue filled by hand can have.
const BundleInfo* Catalogue::BundleOfKey(const std::string& key) const {
  const KeyEntry* entry = Key(key);
  return entry ? Bundle(entry->bundle) : nullptr;
}

std::string Catalogue::ToJson() const {
  // The ordered type keeps fields in the order they are added, and the keys come sorted from the
  // map, so equal catalogues give equal text.
  nlohmann::ordered_json out;
  out["formatVersion"] = kFormatVersion;
  out["bundles"] = nlohmann::ordered_json::array();
  for (const auto& b : bundles) {
    out["bundles"].push_back(
        {{"name", b.name}, {"file", b.file}, {"size", b.size}, {"sha256", b.sha256}});
  }
  out["keys"] = nlohmann::ordered_json::object();
  for (const auto& [key, entry] : keys) {
    out["keys"][key] = {{"bundle", entry.bundle}, {"entry", entry.entry}};
  }
  return out.dump(2) + "\n";
}

CatalogueParse Catalogue::Parse(std::string_view text) {
  json root;
  if (!JsonText::Parse(text, root) || !root.is_object()) return Refused("it is not a JSON object");
  const auto version = root.find("formatVersion");
  // A version written as 1.0 is a floating-point number in JSON and is refused here.
  if (version == root.end() || !version->is_number_integer()) {
    return Refused("it has no formatVersion");
  }
  // Compared before the lists are looked at, so a catalogue of another format is reported by its
  // version and not as malformed.
  if (version->get<int>() != kFormatVersion) {
    return Refused("format version " + version->dump() + " is not supported (this game reads " +
                   std::to_string(kFormatVersion) + ")");
  }
  const auto bundles = root.find("bundles");
  const auto keys = root.find("keys");
  if (bundles == root.end() || !bundles->is_array()) return Refused("it has no bundles list");
  if (keys == root.end() || !keys->is_object()) return Refused("it has no keys object");

  Catalogue catalogue;
  std::set<std::string> names, digests;
  for (const auto& item : *bundles) {
    BundleInfo bundle;
    if (const std::string problem = ReadBundle(item, bundle); !problem.empty()) {
      return Refused(problem);
    }
    // The cache keeps bundles by digest, so two bundles of one digest would be one file.
    if (!names.insert(bundle.name).second || !digests.insert(bundle.sha256).second) {
      return Refused("bundle " + bundle.name + " is listed twice");
    }
    catalogue.bundles.push_back(std::move(bundle));
  }
  for (const auto& [key, item] : keys->items()) {
    if (key.empty() || !item.is_object() || !item.contains("bundle") ||
        !item["bundle"].is_string() || !item.contains("entry") || !item["entry"].is_string()) {
      return Refused("key \"" + key + "\" is malformed");
    }
    KeyEntry entry{item["bundle"].get<std::string>(), item["entry"].get<std::string>()};
    // Every key that gets through can be resolved by BundleOfKey without a null.
    if (!catalogue.Bundle(entry.bundle)) {
      return Refused("key \"" + key + "\" names the unknown bundle \"" + entry.bundle + "\"");
    }
    // Only the form of the path is checked. Whether the bundle really holds such an entry cannot
    // be told from the catalogue.
    if (!IsSafeRelativePath(entry.entry)) {
      return Refused("key \"" + key + "\" has an entry path that could leave its bundle");
    }
    catalogue.keys.emplace(key, std::move(entry));
  }
  return {std::move(catalogue), ""};
}

}  // namespace Content
