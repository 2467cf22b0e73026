#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/res/ScriptableObject.h"
#include "game/services/consent/UserConsentLanguage.h"

namespace Vessin {

// The consent popup's texts for every language ("UserConsentLocalization" in the built-in
// resources), the choice of the popup's language from the device's locale, and the texts of that
// language prepared for display. The popup draws Arabic and Hebrew as prepared here, in display
// order, so the renderer must not order or shape them again (Text::SetDisplayOrder).
class UserConsentLocalization : public ScriptableObject {
 public:
  static constexpr const char* ResourcePath = "UserConsentLocalization";
  static constexpr const char* EnglishIso = "en-US";
  // In the fixed Hebrew description, where the company name goes.
  static constexpr const char* HebrewDescriptionCompany = "Tarvek Games";
  // The Hebrew description, held here line by line in display order (each line reversed, Latin
  // and digits kept in reading order), as the popup shows it.
  static const char* const HebrewDescription;

  std::vector<UserConsentLanguage> localizations;
  // Lower case, "language-country" ("pt-br").
  std::string currentLanguage;
  int currentLanguageIndex = 0;

  // The asset with its language chosen; null, with a logged error, when it is missing.
  static std::shared_ptr<UserConsentLocalization> Load();
  void Deserialize(const nlohmann::json& stored) override;
  // Chooses the language of the device; with no entry for it, "en-US", and failing that the first
  // entry.
  void OnEnable();

  // The device's locale as "language-country" in lower case, at most two parts; empty, with a
  // logged error, when the device names none. Like the phone's platform, it spells Hebrew,
  // Indonesian and Yiddish by their old codes ("iw", "in", "ji").
  static std::string GetLanguageIso();
  // The entry of currentLanguage, else the first with its language part; null when none.
  const UserConsentLanguage* GetLocalization() const;

  // The current language's texts, prepared for display: Arabic shaped and in display order,
  // Hebrew in display order, the others trimmed; the terms and privacy labels of 18 characters or
  // more on two lines (a right-to-left label keeps its first words on the first line).
  std::string GetHeader() const;
  // With the company name in place. The Arabic text gets line breaks around the company name and
  // before the letter tah, and its lines are written last first, each ending in a line break.
  std::string GetDescription(const std::string& companyName) const;
  std::string GetTermsButton() const;
  std::string GetPrivacyButton() const;
  std::string GetAcceptButton() const;
  bool IsHindi() const { return Current().IsHindi(); }
  bool IsThai() const { return Current().IsThai(); }
  // Arabic and Hebrew, whose description may run wider than its label.
  bool IsOverflow() const { return Current().IsArabic() || Current().IsHebrew(); }

 private:
  const UserConsentLanguage& Current() const;
  std::string Prepared(const std::string& text) const;
  std::string LinkLabel(const std::string& text) const;
  std::string ArabicDescription(const std::string& companyName) const;
};

}  // namespace Vessin
