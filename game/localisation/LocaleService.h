#pragma once
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/events/Event.h"
#include "game/localisation/LocaleData.h"

namespace Core::Services {
// Turns text ids into the player's language. The language is picked from the device's system
// language and culture when the service is first used; the settings window may switch it for
// the rest of the run, and nothing stores the choice, so the next start asks the device again.
class LocaleService {
 public:
  static constexpr const char* DefaultLanguage = "English";
  // Language name and the code that names its text table.
  using Language = std::pair<std::string, std::string>;

  // The first call of a run builds the service and loads the device's language.
  static LocaleService& Instance();

  // The text of the id in the current language; a blank text falls back to English, and an id
  // the current table lacks reads "[Error=<id>]".
  std::string GetString(const std::string& localeId) const;
  // Loads a language over the current table and announces it; an unknown name or a table that
  // cannot be read gives English. Returns the language in effect.
  Language SetLanguage(const std::string& lang, const std::function<void()>& callback = nullptr);

  // The game's languages, in the order the settings window steps through them.
  const std::vector<Language>& SupportedLanguages() const { return _supportedLanguages; }
  const std::string& CurrentLanguage() const { return _currentLanguage; }

  // Raised after every language load.
  Event<> onLanguageChanged;

 private:
  using Table = std::unordered_map<std::string, LocaleData>;

  LocaleService();
  LocaleService(const LocaleService&) = delete;
  LocaleService& operator=(const LocaleService&) = delete;

  // Loads English as the fallback table, then the device's language.
  void Run();
  const std::string* CodeOf(const std::string& lang) const;
  // Puts the rows of "Localization/text_<code>" into the table; false, with the reason logged and
  // the table untouched, when the file is missing or is not a JSON array.
  static bool LoadTable(const std::string& code, Table& table);
  // The engine's shutdown ends the run; the next run starts from the device's language again.
  static void EndOfRun();

  static inline std::unique_ptr<LocaleService> _instance;

  Table _locales;
  Table defaultLocales;
  std::vector<Language> _supportedLanguages;
  std::string _currentLanguage = DefaultLanguage;
};
}  // namespace Core::Services
