/*
 * Keeps consents in one JSON file, an object with a list of consents under each settings id. Load
 * and Save both start from ReadAll, which gives an empty object when there is nothing usable to
 * read. ToJson and FromJson have to agree on field names and types.
 */
#include "sdk/consent/CmpStoredConsents.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/device/Application.h"
#include "engine/res/AtomicFile.h"
#include "sdk/consent/ConsentPlatform.h"

namespace {
std::filesystem::path File() {
  return std::filesystem::path(Application::persistentDataPath()) / ConsentPlatform::FileName;
}

nlohmann::json ToJson(const CmpConsent& c) {
  nlohmann::json history = nlohmann::json::array();
  for (const auto& h : c.history) {
    history.push_back(
        {{"action", h.action}, {"status", h.status}, {"timestamp", h.timestamp.Ticks()}});
  }
  return {{"templateId", c.templateId},
          {"status", c.status},
          {"history", history},
          {"dataProcessor", c.dataProcessor},
          {"version", c.version},
          {"isEssential", c.isEssential},
          {"type", c.type}};
}

// at() and get() throw on a missing field or a wrong type, and Load catches that. A new field read
// this way would make files saved without it count as malformed.
CmpConsent FromJson(const nlohmann::json& j) {
  CmpConsent c;
  c.templateId = j.at("templateId").get<std::string>();
  c.status = j.at("status").get<bool>();
  for (const auto& h : j.at("history")) {
    c.history.push_back({h.at("action").get<std::string>(), h.at("status").get<bool>(),
                         DateTime(h.at("timestamp").get<int64_t>())});
  }
  c.dataProcessor = j.at("dataProcessor").get<std::string>();
  c.version = j.at("version").get<std::string>();
  c.isEssential = j.at("isEssential").get<bool>();
  c.type = j.at("type").get<std::string>();
  return c;
}

nlohmann::json ReadAll() {
  const auto text = AtomicFile::Read(File());
  // No text counts as nothing stored yet and is not logged.
  if (!text) return nlohmann::json::object();
  try {
    nlohmann::json all = nlohmann::json::parse(*text);
    // Valid JSON that is not an object, such as [], falls through to the same log line as a parse
    // error.
    if (all.is_object()) return all;
  } catch (const nlohmann::json::exception&) {
  }
  Debug::LogError(std::string("Consent platform: ") + File().string() +
                  " cannot be read; the player is asked again");
  return nlohmann::json::object();
}
}  // namespace

namespace CmpStoredConsents {
std::optional<std::vector<CmpConsent>> Load(const std::string& settingsId) {
  const nlohmann::json all = ReadAll();
  // No value means no answer under this id; a stored empty list still counts as an answer.
  if (!all.contains(settingsId)) return std::nullopt;
  try {
    std::vector<CmpConsent> consents;
    // One malformed entry discards the whole list, so the caller never gets part of an answer.
    for (const auto& j : all.at(settingsId)) consents.push_back(FromJson(j));
    return consents;
  } catch (const nlohmann::json::exception& e) {
    Debug::LogError(std::string("Consent platform: the stored consents are malformed (") +
                    e.what() + "); the player is asked again");
    return std::nullopt;
  }
}

void Save(const std::string& settingsId, const std::vector<CmpConsent>& consents) {
  // Reads the file first so that lists under other settings ids are written back with it; only
  // this id's list is replaced.
  nlohmann::json all = ReadAll();
  nlohmann::json list = nlohmann::json::array();
  for (const CmpConsent& c : consents) list.push_back(ToJson(c));
  all[settingsId] = list;
  AtomicFile::Write(File(), all.dump(2) + "\n");
}
}  // namespace CmpStoredConsents
