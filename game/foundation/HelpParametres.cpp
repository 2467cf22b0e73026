/*
 * Reads the support and link texts from JSON, and can overwrite most of them in the loaded
 * settings with the constants below.
 */
#include "game/foundation/HelpParametres.h"

#include "engine/res/JsonFields.h"
#include "game/foundation/GameSettings.h"

namespace {
constexpr const char* kPublisherName = "Quillane";
constexpr const char* kSupportAddress = "support@quillane.example";
constexpr const char* kPolicyPage = "https://quillane.example/policy";
}  // namespace

void HelpParametres::Deserialize(const nlohmann::json& stored) {
  JsonFields::Read(stored, "androidGameAccountName", androidGameAccountName);
  JsonFields::Read(stored, "iosGameAccountName", iosGameAccountName);
  JsonFields::Read(stored, "emailAddress", emailAddress);
  JsonFields::Read(stored, "emailSubject", emailSubject);
  JsonFields::Read(stored, "emailBody", emailBody);
  JsonFields::Read(stored, "termsUrl", termsUrl);
  JsonFields::Read(stored, "privacyUrl", privacyUrl);
  JsonFields::Read(stored, "agreementUrl", agreementUrl);
}

void HelpParametres::UpdateHelpParametres() {
  auto settings = GameSettings::Instance();
  if (!settings) return;
  // A reference, not a copy: the writes land in the settings object that other callers of Instance
  // see. Nothing here stores them back to the resource, and iosGameAccountName keeps its loaded
  // value.
  HelpParametres& help = settings->help;
  help.androidGameAccountName = kPublisherName;
  help.emailAddress = kSupportAddress;
  help.emailSubject = "Quillane";
  help.emailBody = "Hello Support Team! I'm writing to you with...";
  help.termsUrl = std::string(kPolicyPage) + "#terms";
  help.privacyUrl = std::string(kPolicyPage) + "#privacy";
  // The agreement shares the privacy link, so privacyUrl must be set first.
  help.agreementUrl = help.privacyUrl;
}
