#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/res/ScriptableObject.h"

class Sprite;

namespace Vessin {

namespace Steps {
class BaseStep;
}

// The consent manager's settings ("UserConsentSettings" in the built-in resources): the consent
// platform's settings id, the popup's links, company name, logos and template, the countries
// where the platform's own dialog shows, and the flow's steps by name ("InitStep", "GdprStep",
// "CmpStep", "SettingsCmpStep", "AttStep", "PrewarmedAttStep").
class UserConsentSettings : public ScriptableObject {
 public:
  static constexpr const char* ResourcePath = "UserConsentSettings";

  // A sprite of an atlas among the built-in resources.
  struct SpriteReference {
    std::string atlas;
    std::string sprite;

    void Deserialize(const nlohmann::json& stored);
    // Null when none is named; null with a logged error when the atlas lacks it.
    std::shared_ptr<Sprite> Load() const;
  };

  std::string settingsId;
  std::string termsLink;
  std::string privacyLink;
  std::string companyName;
  SpriteReference companyLogo;
  // Optional.
  SpriteReference secondLogo;
  // The popup's template, a prefab path.
  std::string popupTemplate;
  // Lower case.
  std::vector<std::string> supportedCountryCodes;
  std::unique_ptr<Steps::BaseStep> initStep;
  std::unique_ptr<Steps::BaseStep> settingsCmpStep;
  // Used only on the other mobile system.
  std::unique_ptr<Steps::BaseStep> prewarmAttStep;
  std::vector<std::unique_ptr<Steps::BaseStep>> steps;

  UserConsentSettings();
  ~UserConsentSettings() override;
  void Deserialize(const nlohmann::json& stored) override;

  // The country code, in lower case, is one of supportedCountryCodes.
  bool IsCmpCountry(const std::string& countryCode) const;
};

}  // namespace Vessin
