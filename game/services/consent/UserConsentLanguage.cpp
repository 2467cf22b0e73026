/*
 * Fills one language entry from its JSON object, field by field; the key strings are the stored
 * names, so renaming one cuts its field off from the asset.
 */
#include "game/services/consent/UserConsentLanguage.h"

#include "engine/res/JsonFields.h"

namespace Vessin {

void UserConsentLanguage::Deserialize(const nlohmann::json& stored) {
  JsonFields::Read(stored, "languageIso", languageIso);
  JsonFields::Read(stored, "GDPRHeader", GDPRHeader);
  JsonFields::Read(stored, "GDPRDescription", GDPRDescription);
  JsonFields::Read(stored, "GDPRAcceptButton", GDPRAcceptButton);
  JsonFields::Read(stored, "GDPRTermsButton", GDPRTermsButton);
  JsonFields::Read(stored, "GDPRPrivacyButton", GDPRPrivacyButton);
}

}  // namespace Vessin
