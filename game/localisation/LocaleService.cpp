/*
 * Keeps two text tables in memory, the English fallback and the current language, and answers text
 * ids from them. The first use builds the service, loads English, then picks the device's language
 * and goes through SetLanguage, the same path a later switch takes. SetLanguage settles the table
 * and the language name before it notifies the subscribers, because they ask GetString for their
 * new texts at once. The instance is dropped at the engine's reset and built anew on the next use.
 */
#include "game/localisation/LocaleService.h"

#include <array>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/device/Application.h"
#include "engine/res/JsonText.h"
#include "engine/res/Resources.h"

namespace Core::Services {
namespace {
// Must stay the code that kLanguages gives for DefaultLanguage: SetLanguage compares with it to
// see whether falling back to English would only repeat the load that failed.
constexpr const char* kDefaultCode = "EN";
constexpr const char* kTablePrefix = "Localization/text_";

// The table names 13 to 23 are spelled as the platform spells its system languages.
constexpr std::array<std::pair<const char*, const char*>, 23> kLanguages{{
    {"English", "EN"},
    {"Russian", "RU"},
    {"German", "DE"},
    {"Spanish", "ES-EU"},
    {"Spanish(LATAM)", "ES_LA"},
    {"French", "FR"},
    {"Portuguese", "PT-EU"},
    {"Portuguese(BR)", "PT-BR"},
    {"Korean", "KO"},
    {"Japanese", "JA"},
    {"Hindi", "HI"},
    {"Malay", "MS"},
    {"ChineseSimplified", "ZH-S"},
    {"ChineseTraditional", "ZH-T"},
    {"Italian", "IT"},
    {"Thai", "TH"},
    {"Indonesian", "ID"},
    {"Vietnamese", "VI"},
    {"Polish", "PL"},
    {"Turkish", "TR"},
    {"Ukrainian", "UA"},
    {"Arabic", "AR"},
    {"Hebrew", "HE"},
}};

// Culture names are matched exactly: "de-AT" is not German here.
constexpr std::array<std::pair<const char*, const char*>, 19> kCultureLanguages{{
    {"en-US", "English"},        {"en-CA", "English"},    {"ru-RU", "Russian"},
    {"de-DE", "German"},         {"fr-FR", "French"},     {"pt-PT", "Portuguese"},
    {"pt-BR", "Portuguese(BR)"}, {"ko-KR", "Korean"},     {"ja-JP", "Japanese"},
    {"hi-IN", "Hindi"},          {"ms-MY", "Malay"},      {"it-IT", "Italian"},
    {"th-TH", "Thai"},           {"id-ID", "Indonesian"}, {"vi-VN", "Vietnamese"},
    {"pl-PL", "Polish"},         {"tr-TR", "Turkish"},    {"uk-UA", "Ukrainian"},
    {"he-IL", "Hebrew"},
}};

// The system language decides only for Arabic, Chinese and Spanish; everything else goes by the
// culture's name.
std::string DeviceLanguage() {
  switch (Application::systemLanguage()) {
    case SystemLanguage::Arabic:
      return "Arabic";
    case SystemLanguage::ChineseSimplified:
      return "ChineseSimplified";
    case SystemLanguage::ChineseTraditional:
      return "ChineseTraditional";
    case SystemLanguage::Spanish:
      // Only Spain's own culture gets the European table: "es-ES" leads to ES-EU, while "es-MX" or
      // any other leads to ES_LA.
      return CultureInfo::CurrentCultureName() == "es-ES" ? "Spanish" : "Spanish(LATAM)";
    default:
      break;
  }
  const std::string culture = CultureInfo::CurrentCultureName();
  for (const auto& [name, language] : kCultureLanguages) {
    // The result is looked up by name in SetLanguage, so each language named here has to be
    // spelled as in kLanguages.
    if (culture == name) return language;
  }
  return LocaleService::DefaultLanguage;
}

bool IsBlank(const std::string& text) {
  // An empty text counts as blank too, since the search finds nothing in it.
  return text.find_first_not_of(" \t\n\v\f\r") == std::string::npos;
}
}  // namespace

LocaleService& LocaleService::Instance() {
  if (!_instance) {
    // The static makes the hook register once per process, although the instance is built again
    // after every reset. The comma expression only serves to give the registration a value to
    // store.
    static const bool hooked = (Engine::AddResetHook(&LocaleService::EndOfRun), true);
    (void)hooked;
    // Held before the languages load, so that a change handler reaching for the service finds it.
    _instance.reset(new LocaleService());
    _instance->Run();
  }
  return *_instance;
}

LocaleService::LocaleService() {
  // The list is filled here and not changed afterwards, which keeps the pointers that CodeOf
  // returns valid for the life of the service.
  for (const auto& [name, code] : kLanguages) _supportedLanguages.emplace_back(name, code);
}

void LocaleService::Run() {
  // English comes first so that the fallback is ready when SetLanguage notifies its subscribers.
  LoadTable(kDefaultCode, defaultLocales);
  Debug::Log(std::string("Default Language changed: ") + DefaultLanguage);
  SetLanguage(DeviceLanguage());
  Debug::Log("<color=yellow>LocaleService Run</color>");
}

void LocaleService::EndOfRun() { _instance.reset(); }

std::string LocaleService::GetString(const std::string& localeId) const {
  // The error marker is not blank, so an id missing from the current table returns the marker and
  // never reaches English. Only an id that is present with a blank text does: " " in the German
  // table gives the English text.
  std::string result = "[Error=" + localeId + "]";
  if (auto it = _locales.find(localeId); it != _locales.end()) result = it->second.Text;
  if (IsBlank(result)) {
    if (auto it = defaultLocales.find(localeId); it != defaultLocales.end()) return it->second.Text;
  }
  return result;
}

LocaleService::Language LocaleService::SetLanguage(const std::string& lang,
                                                   const std::function<void()>& callback) {
  _currentLanguage = lang;
  const std::string* code = CodeOf(lang);
  // An unknown name is replaced by English before anything is loaded.
  if (!code) {
    _currentLanguage = DefaultLanguage;
    code = CodeOf(DefaultLanguage);
  }
  // The rows go over those already in the table, so an id the new table lacks keeps its earlier
  // text. If English fails as well, the table stays as it was and the language is still given as
  // English.
  if (!LoadTable(*code, _locales) && *code != kDefaultCode) {
    _currentLanguage = DefaultLanguage;
    code = CodeOf(DefaultLanguage);
    LoadTable(*code, _locales);
  }
  // Subscribers run before the caller's own callback, so the callback finds them already notified.
  onLanguageChanged.Invoke();
  Debug::Log("Language changed: " + lang + ", result: " + _currentLanguage);
  if (callback) callback();
  return {_currentLanguage, *code};
}

// Gives a pointer into _supportedLanguages, or null for a name that is not listed; names must
// match exactly, case included.
const std::string* LocaleService::CodeOf(const std::string& lang) const {
  for (const auto& [name, code] : _supportedLanguages) {
    if (name == lang) return &code;
  }
  return nullptr;
}

bool LocaleService::LoadTable(const std::string& code, Table& table) {
  const std::string path = kTablePrefix + code;
  const auto text = Resources::LoadText(path);
  if (!text) {
    Debug::LogError("Text table not found: " + path);
    return false;
  }
  nlohmann::json rows;
  std::string error;
  if (!JsonText::Parse(*text, rows, &error)) {
    Debug::LogError("Text table " + path + " is not valid JSON: " + error);
    return false;
  }
  // The whole text is parsed and its outer shape checked before the first row is stored, so a
  // failed load leaves no half-filled table.
  if (!rows.is_array()) {
    Debug::LogError("Text table " + path + " is not a JSON array of {\"id\", \"text\"} objects");
    return false;
  }
  for (size_t i = 0; i < rows.size(); ++i) {
    const nlohmann::json& row = rows[i];
    // The order of the tests matters: the const operator[] of the JSON library may only be used on
    // a key that exists, so contains has to come first.
    const bool hasId = row.is_object() && row.contains("id") && row["id"].is_string();
    const bool textOk = hasId && (!row.contains("text") || row["text"].is_string());
    if (!textOk) {
      Debug::LogError("Text table " + path + ": element " + std::to_string(i) +
                      " is skipped, it needs a string \"id\" and a string \"text\": " + row.dump());
      continue;
    }
    // A row without a text still counts, as one space, so that it falls back to English.
    const std::string id = row["id"].get<std::string>();
    // When an id occurs twice, the later row wins.
    table.insert_or_assign(id, LocaleData{id, row.value("text", std::string(" "))});
  }
  // Skipped rows do not make the load fail, and an empty array counts as loaded.
  return true;
}
}  // namespace Core::Services
