/*
 * Translates between system languages, their names and their ISO codes with one table that is
 * searched from the top in both directions. Parsing ignores case and compares the whole text, so a
 * caller holding a culture name such as "de-AT" has to cut it down to "de" first.
 */
#include "engine/device/SystemLanguage.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {
struct Entry {
  SystemLanguage language;
  const char* name;
  const char* iso;
};
// The count must equal the number of rows. A larger one would compile but leave rows with a null
// name, which ToString and ParseSystemLanguage would turn into a string; a smaller one does not
// compile. A language added to the enum needs a row here, or it prints as "Unknown" and cannot be
// parsed.
constexpr std::array<Entry, 45> kLanguages{{
    {SystemLanguage::Afrikaans, "Afrikaans", "af"},
    {SystemLanguage::Arabic, "Arabic", "ar"},
    {SystemLanguage::Basque, "Basque", "eu"},
    {SystemLanguage::Belarusian, "Belarusian", "be"},
    {SystemLanguage::Bulgarian, "Bulgarian", "bg"},
    {SystemLanguage::Catalan, "Catalan", "ca"},
    {SystemLanguage::Chinese, "Chinese", "zh"},
    {SystemLanguage::Czech, "Czech", "cs"},
    {SystemLanguage::Danish, "Danish", "da"},
    {SystemLanguage::Dutch, "Dutch", "nl"},
    {SystemLanguage::English, "English", "en"},
    {SystemLanguage::Estonian, "Estonian", "et"},
    {SystemLanguage::Faroese, "Faroese", "fo"},
    {SystemLanguage::Finnish, "Finnish", "fi"},
    {SystemLanguage::French, "French", "fr"},
    {SystemLanguage::German, "German", "de"},
    {SystemLanguage::Greek, "Greek", "el"},
    {SystemLanguage::Hebrew, "Hebrew", "he"},
    {SystemLanguage::Hungarian, "Hungarian", "hu"},
    {SystemLanguage::Icelandic, "Icelandic", "is"},
    {SystemLanguage::Indonesian, "Indonesian", "id"},
    {SystemLanguage::Italian, "Italian", "it"},
    {SystemLanguage::Japanese, "Japanese", "ja"},
    {SystemLanguage::Korean, "Korean", "ko"},
    {SystemLanguage::Latvian, "Latvian", "lv"},
    {SystemLanguage::Lithuanian, "Lithuanian", "lt"},
    {SystemLanguage::Norwegian, "Norwegian", "no"},
    {SystemLanguage::Polish, "Polish", "pl"},
    {SystemLanguage::Portuguese, "Portuguese", "pt"},
    {SystemLanguage::Romanian, "Romanian", "ro"},
    {SystemLanguage::Russian, "Russian", "ru"},
    {SystemLanguage::SerboCroatian, "SerboCroatian", "sh"},
    {SystemLanguage::Slovak, "Slovak", "sk"},
    {SystemLanguage::Slovenian, "Slovenian", "sl"},
    {SystemLanguage::Spanish, "Spanish", "es"},
    {SystemLanguage::Swedish, "Swedish", "sv"},
    {SystemLanguage::Thai, "Thai", "th"},
    {SystemLanguage::Turkish, "Turkish", "tr"},
    {SystemLanguage::Ukrainian, "Ukrainian", "uk"},
    {SystemLanguage::Vietnamese, "Vietnamese", "vi"},
    {SystemLanguage::ChineseSimplified, "ChineseSimplified", "zh-hans"},
    {SystemLanguage::ChineseTraditional, "ChineseTraditional", "zh-hant"},
    {SystemLanguage::Hindi, "Hindi", "hi"},
    {SystemLanguage::Malay, "Malay", "ms"},
    {SystemLanguage::Unknown, "Unknown", ""},
}};

std::string Lower(std::string s) {
  // The parameter is an unsigned char because tolower is undefined for negative values, which a
  // plain char can hold for bytes above 127.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}
}  // namespace

std::string ToString(SystemLanguage language) {
  for (const auto& e : kLanguages) {
    if (e.language == language) return e.name;
  }
  return "Unknown";
}

SystemLanguage ParseSystemLanguage(const std::string& text) {
  const std::string lowered = Lower(text);
  for (const auto& e : kLanguages) {
    // The name is lowered here but the code is not, so codes in the table must be written in lower
    // case. "DE" becomes "de" and matches German by code; "zh-Hant" becomes "zh-hant" and matches
    // ChineseTraditional. The row without a code can match by name only.
    if (lowered == Lower(e.name) || (*e.iso && lowered == e.iso)) return e.language;
  }
  return SystemLanguage::Unknown;
}
