/*
 * Holds one language's popup texts and tells apart the languages that UserConsentLocalization
 * prepares or reports separately.
 */
#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace Vessin {

// The consent popup's texts in one language, as the texts asset stores them.
struct UserConsentLanguage {
  static constexpr const char* PlaceholderCompany = "<companyname>";
  static constexpr const char* ArabicIso = "ar";
  static constexpr const char* HebrewIso = "iw-IL";
  static constexpr const char* HindiIso = "hi";
  static constexpr const char* ThaiIso = "th";

  std::string languageIso;
  std::string GDPRHeader;
  std::string GDPRDescription;
  std::string GDPRAcceptButton;
  std::string GDPRTermsButton;
  std::string GDPRPrivacyButton;

  void Deserialize(const nlohmann::json& stored);

  // These tests compare the whole code, case included: a device set to "ar-eg" counts as Arabic
  // because the entry chosen for it is "ar", while an entry spelled "ar-EG" would not.
  bool IsArabic() const { return languageIso == ArabicIso; }
  bool IsHebrew() const { return languageIso == HebrewIso; }
  bool IsHindi() const { return languageIso == HindiIso; }
  bool IsThai() const { return languageIso == ThaiIso; }
};

}  // namespace Vessin
