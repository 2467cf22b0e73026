#pragma once
#include <optional>
#include <string>
#include <vector>

#include "sdk/consent/CmpConsent.h"

// The consents the platform keeps on the device, by settings id, in "consent-platform.json" of
// the data folder. An unreadable file is logged and counts as no answer; it is replaced at the
// next answer.
namespace CmpStoredConsents {
std::optional<std::vector<CmpConsent>> Load(const std::string& settingsId);
void Save(const std::string& settingsId, const std::vector<CmpConsent>& consents);
}  // namespace CmpStoredConsents
