/*
 * Picks one language entry for the device and turns its raw texts into strings ready to draw. Load
 * runs OnEnable, which sets currentLanguage and currentLanguageIndex; the getters then reach the
 * chosen entry through Current. Header and button labels go through Prepared, which shapes Arabic,
 * reorders Hebrew or just trims, while the description takes a separate path for each of these
 * three cases. Line breaks are placed after that preparation for Arabic descriptions, but before
 * it for right-to-left link labels.
 */
#include "game/services/consent/UserConsentLocalization.h"

#include <algorithm>
#include <cctype>

#include "engine/device/Application.h"
#include "engine/res/JsonFields.h"
#include "engine/res/Resources.h"
#include "engine/text/Utf8.h"
#include "game/services/consent/ArabicFixer.h"
#include "game/services/consent/TextRtlConverter.h"
#include "game/services/consent/UserConsentManager.h"

namespace Vessin {

// Must not go through Prepared, which would reverse it a second time. GetDescription finds the
// company name by searching for HebrewDescriptionCompany, so that constant has to match the
// spelling in this text exactly.
const char* const UserConsentLocalization::HebrewDescription =
    "!Tarvek Games-\u05DC \u05DD\u05D9\u05D0\u05D1\u05D4 \u05DD\u05D9\u05DB\u05D5\u05E8\u05D1\n"
    "\u05E8\u05E4\u05E9\u05DC \u05D9\u05D3\u05DB \u05DA\u05DC\u05E9 "
    "\u05DD\u05D9\u05E0\u05D5\u05EA\u05E0\u05D1 \u05DD\u05D9\u05E9\u05DE\u05EA\u05E9\u05DE "
    "\u05D5\u05E0\u05D0\n"
    ".\u05EA\u05D5\u05DE\u05D9\u05D0\u05EA\u05DE \u05EA\u05D5\u05E2\u05D3\u05D5\u05DE \u05DA\u05DC "
    "\u05D2\u05D9\u05E6\u05D4\u05DC\u05D5 \u05E7\u05D7\u05E9\u05DE\u05D4 \u05EA\u05D0\n"
    "\u05DD\u05D9\u05DB\u05E1\u05DE \u05D4\u05EA\u05D0 \"\u05E8\u05D5\u05E9\u05D9\u05D0\" "
    "\u05DC\u05E2 \u05D4\u05E9\u05E7\u05D4\u05D1\n"
    ".\u05D5\u05E0\u05DC\u05E9 \u05EA\u05D5\u05D9\u05D8\u05E8\u05E4\u05D4 "
    "\u05EA\u05D5\u05D9\u05E0\u05D9\u05D3\u05DE\u05DC\u05D5 \u05E9\u05D5\u05DE\u05D9\u05E9\u05D4 "
    "\u05D9\u05D0\u05E0\u05EA\u05DC";

namespace {
// A terms or privacy label this long goes on two lines.
constexpr size_t kTwoLineLabelLength = 18;
// A company name this long gets a line of its own in the Arabic description.
constexpr size_t kLongCompanyName = 12;

bool IsSpace(char32_t c) {
  return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == U'\v' || c == U'\f' ||
         c == 0xA0 || c == 0x2007 || c == 0x202F || c == 0x3000;
}

// Works on decoded characters because some of the spaces in IsSpace take several bytes in UTF-8. A
// text of spaces alone ends with begin equal to end and gives an empty string.
std::string Trim(const std::string& text) {
  const std::u32string t = Utf8::Decode(text);
  size_t begin = 0, end = t.size();
  while (begin < end && IsSpace(t[begin])) ++begin;
  while (end > begin && IsSpace(t[end - 1])) --end;
  return Utf8::Encode(t.substr(begin, end - begin));
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  // An empty search text is found at every position, so the loop below would never end.
  if (from.empty()) return text;
  // The search resumes behind the inserted text, so a replacement that contains the searched text
  // is not expanded again.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

std::string Lower(std::string text) {
  // The parameter is unsigned char because std::tolower is undefined for negative values, which
  // bytes above 127 can be as plain char.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// "pt-br" gives "pt"; a code without a dash comes back whole, since substr accepts npos as its
// length.
std::string LanguagePart(const std::string& iso) { return iso.substr(0, iso.find('-')); }

// Tah in any of its forms: shaping has turned the letter into one of its presentation forms.
bool IsTah(char32_t c) { return c == 0x0637 || (c >= 0xFEC1 && c <= 0xFEC4); }

// A position equal to the length appends the break. Positions outside the text are ignored, so
// callers can pass on a failed search unchecked.
void InsertBreak(std::u32string& text, long position) {
  if (position < 0 || position > static_cast<long>(text.size())) return;
  text.insert(static_cast<size_t>(position), 1, U'\n');
}

// Not found is -2 rather than -1 because callers add up to 1 to the result: -2 + 1 is still
// negative and InsertBreak ignores it, while -1 + 1 would put a break at the start.
long Position(size_t found) {
  return found == std::u32string::npos ? -2 : static_cast<long>(found);
}
}  // namespace

std::shared_ptr<UserConsentLocalization> UserConsentLocalization::Load() {
  auto localization = Resources::Load<UserConsentLocalization>(ResourcePath);
  // Replaces the language and index that Deserialize read from the asset with those of this
  // device.
  if (localization) localization->OnEnable();
  return localization;
}

void UserConsentLocalization::Deserialize(const nlohmann::json& stored) {
  JsonFields::Read(stored, "localizations", localizations);
  JsonFields::Read(stored, "currentLanguage", currentLanguage);
  JsonFields::Read(stored, "currentLanguageIndex", currentLanguageIndex);
}

void UserConsentLocalization::OnEnable() {
  currentLanguage = GetLanguageIso();
  const UserConsentLanguage* found = GetLocalization();
  if (!found) {
    Debug::LogError(std::string(UserConsentManager::LogPrefix) + "Can't find language with iso " +
                    currentLanguage + "!");
    // Lowered because GetLocalization lowers only the entries' codes and compares them with
    // currentLanguage as it stands.
    currentLanguage = Lower(EnglishIso);
    found = GetLocalization();
  }
  if (!found && !localizations.empty()) {
    UserConsentManager::LogWarning(std::string("No ") + EnglishIso +
                                   " texts either; the popup shows the first language, " +
                                   localizations.front().languageIso);
    found = &localizations.front();
  }
  // The pointer leads into localizations, so its distance from the first element is the index.
  // With no entries at all the index is 0, which Current treats as out of range.
  currentLanguageIndex = found ? static_cast<int>(found - localizations.data()) : 0;
}

std::string UserConsentLocalization::GetLanguageIso() {
  const std::string culture = CultureInfo::CurrentCultureName();
  if (culture.empty()) {
    Debug::LogError(std::string(UserConsentManager::LogPrefix) + "locale null");
    return "";
  }
  std::vector<std::string> parts;
  size_t start = 0;
  // Stops after two parts, so "zh-Hans-CN" becomes "zh-hans" and its country is dropped; "en_US"
  // becomes "en-us".
  while (parts.size() < 2) {
    const size_t end = culture.find_first_of("-_", start);
    parts.push_back(Lower(culture.substr(start, end == std::string::npos ? end : end - start)));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  std::string& language = parts[0];
  // With this "he-IL" ends as "iw-il" and finds the entry "iw-IL"; without it Hebrew devices would
  // miss that entry.
  if (language == "he") language = "iw";
  if (language == "id") language = "in";
  if (language == "yi") language = "ji";
  return parts.size() == 2 ? parts[0] + "-" + parts[1] : parts[0];
}

const UserConsentLanguage* UserConsentLocalization::GetLocalization() const {
  // The whole list is tried for an exact match before any match by language alone, so "pt-br" is
  // not taken by a "pt-PT" entry that stands earlier.
  for (const UserConsentLanguage& l : localizations) {
    if (Lower(l.languageIso) == currentLanguage) return &l;
  }
  const std::string language = LanguagePart(currentLanguage);
  for (const UserConsentLanguage& l : localizations) {
    if (Lower(LanguagePart(l.languageIso)) == language) return &l;
  }
  return nullptr;
}

const UserConsentLanguage& UserConsentLocalization::Current() const {
  static const UserConsentLanguage kNone;
  // Also covers a localization without entries, such as the blank one the manager uses when the
  // asset is missing: the getters then work on empty texts.
  if (currentLanguageIndex < 0 || currentLanguageIndex >= static_cast<int>(localizations.size())) {
    return kNone;
  }
  return localizations[static_cast<size_t>(currentLanguageIndex)];
}

// Only the last case trims; LinkLabel and GetAcceptButton therefore trim again for Arabic and
// Hebrew.
std::string UserConsentLocalization::Prepared(const std::string& text) const {
  if (Current().IsArabic()) return ArabicFixer::Fix(text, false, true);
  if (Current().IsHebrew()) return TextRtlConverter::Convert(text);
  return Trim(text);
}

std::string UserConsentLocalization::LinkLabel(const std::string& text) const {
  std::string label = Prepared(text);
  if (Utf8::Length(label) >= kTwoLineLabelLength) {
    if (IsOverflow()) {
      // Broken in reading order and each line prepared on its own, so the first words stay on
      // the first line.
      const std::string logical = Trim(text);
      const size_t space = logical.rfind(' ');
      if (space != std::string::npos) {
        // For the words A B C this gives A B above C. Breaking the prepared text instead, which
        // reads C B A, would leave A alone on the second line.
        label = Prepared(logical.substr(0, space)) + "\n" + Prepared(logical.substr(space + 1));
      }
    } else if (const size_t space = label.rfind(' '); space != std::string::npos) {
      // Swaps the last space for a break, so "Terms and Conditions", 20 characters, becomes "Terms
      // and" above "Conditions". A long label without a space stays on one line.
      label[space] = '\n';
    }
  }
  return Trim(label);
}

std::string UserConsentLocalization::GetHeader() const { return Prepared(Current().GDPRHeader); }

std::string UserConsentLocalization::GetDescription(const std::string& companyName) const {
  if (Current().IsHebrew()) {
    return ReplaceAll(HebrewDescription, HebrewDescriptionCompany, companyName);
  }
  if (Current().IsArabic()) return ArabicDescription(companyName);
  return Trim(
      ReplaceAll(Current().GDPRDescription, UserConsentLanguage::PlaceholderCompany, companyName));
}

std::string UserConsentLocalization::ArabicDescription(const std::string& companyName) const {
  const std::u32string name = Utf8::Decode(companyName);
  std::u32string text = Utf8::Decode(ArabicFixer::Fix(
      ReplaceAll(Current().GDPRDescription, UserConsentLanguage::PlaceholderCompany, companyName),
      false, true));
  if (!name.empty()) {
    // One place before the name's first character, so the character in front of the name moves to
    // the new line with it. A name at the very start gives -1 and no break.
    InsertBreak(text, Position(text.find(name.front())) - 1);
    if (name.size() >= kLongCompanyName) {
      // Searched after the first insertion, so the position already allows for the added break.
      InsertBreak(text, Position(text.rfind(name.back())) + 1);
    }
  }
  const auto tah = std::find_if(text.begin(), text.end(), IsTah);
  // The first tah in display order, with the break again one character ahead of it.
  if (tah != text.end()) InsertBreak(text, static_cast<long>(tah - text.begin()) - 1);
  const std::string shaped =
      ReplaceAll(Utf8::Encode(text), UserConsentLanguage::PlaceholderCompany, companyName);

  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    const size_t end = shaped.find('\n', start);
    lines.push_back(shaped.substr(start, end == std::string::npos ? end : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  std::string description;
  // The text is already in display order, so its last line holds the words to be read first: lines
  // c, b, a are written as a, b, c.
  for (auto it = lines.rbegin(); it != lines.rend(); ++it) description += *it + "\n";
  return description;
}

std::string UserConsentLocalization::GetTermsButton() const {
  return LinkLabel(Current().GDPRTermsButton);
}

std::string UserConsentLocalization::GetPrivacyButton() const {
  return LinkLabel(Current().GDPRPrivacyButton);
}

std::string UserConsentLocalization::GetAcceptButton() const {
  return Trim(Prepared(Current().GDPRAcceptButton));
}

}  // namespace Vessin
