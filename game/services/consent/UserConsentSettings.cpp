/*
 * Turns stored JSON into the consent settings and answers lookups on them. Deserialize creates the
 * step objects from their names through BaseStep::Create and keeps the country codes in lower
 * case, the form in which IsCmpCountry compares. Sprite references stay plain names until Load
 * resolves them.
 */
#include "game/services/consent/UserConsentSettings.h"

#include <algorithm>
#include <cctype>

#include "engine/res/JsonFields.h"
#include "engine/ui/SpriteAtlas.h"
#include "game/services/consent/BaseStep.h"
#include "game/services/consent/UserConsentManager.h"

namespace Vessin {
namespace {
std::string Lower(std::string text) {
  // The lambda takes an unsigned char because std::tolower is undefined for a negative char value.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// An empty name gives null without asking the factory, so a step slot can be null.
std::unique_ptr<Steps::BaseStep> StepNamed(const nlohmann::json& stored, const char* key) {
  std::string name;
  JsonFields::Read(stored, key, name);
  return name.empty() ? nullptr : Steps::BaseStep::Create(name);
}
}  // namespace

void UserConsentSettings::SpriteReference::Deserialize(const nlohmann::json& stored) {
  JsonFields::Read(stored, "atlas", atlas);
  JsonFields::Read(stored, "sprite", sprite);
}

std::shared_ptr<Sprite> UserConsentSettings::SpriteReference::Load() const {
  if (atlas.empty() || sprite.empty()) return nullptr;
  auto sheet = SpriteAtlas::Load(atlas);
  // A missing atlas and a missing sprite both end as null here and share one error message.
  auto found = sheet ? sheet->GetSprite(sprite) : nullptr;
  if (!found) UserConsentManager::LogError("No sprite \"" + sprite + "\" in " + atlas);
  return found;
}

// Defined here, where BaseStep is a complete type: the header only declares it, and destroying the
// unique_ptr members needs the full type.
UserConsentSettings::UserConsentSettings() = default;
UserConsentSettings::~UserConsentSettings() = default;

void UserConsentSettings::Deserialize(const nlohmann::json& stored) {
  JsonFields::Read(stored, "settingsId", settingsId);
  JsonFields::Read(stored, "termsLink", termsLink);
  JsonFields::Read(stored, "privacyLink", privacyLink);
  JsonFields::Read(stored, "companyName", companyName);
  JsonFields::Read(stored, "companyLogo", companyLogo);
  JsonFields::Read(stored, "secondLogo", secondLogo);
  JsonFields::Read(stored, "popupTemplate", popupTemplate);
  JsonFields::Read(stored, "supportedCountryCodes", supportedCountryCodes);
  for (std::string& code : supportedCountryCodes) code = Lower(code);
  initStep = StepNamed(stored, "initStep");
  settingsCmpStep = StepNamed(stored, "settingsCmpStep");
  prewarmAttStep = StepNamed(stored, "prewarmAttStep");
  std::vector<std::string> names;
  JsonFields::Read(stored, "steps", names);
  // Emptied first, so that a second Deserialize replaces the steps instead of appending to them.
  steps.clear();
  for (const std::string& name : names) {
    // A name for which Create returns null is dropped; the others keep their stored order.
    if (auto step = Steps::BaseStep::Create(name)) steps.push_back(std::move(step));
  }
}

// A stored "DE" is held as "de", so "De" and "DE" both match it. An empty list matches nothing.
bool UserConsentSettings::IsCmpCountry(const std::string& countryCode) const {
  const std::string code = Lower(countryCode);
  return std::find(supportedCountryCodes.begin(), supportedCountryCodes.end(), code) !=
         supportedCountryCodes.end();
}

}  // namespace Vessin
