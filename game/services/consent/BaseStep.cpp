/*
 * Maps a step's name to a new object that the caller owns.
 */
#include "game/services/consent/BaseStep.h"

#include "game/services/consent/AttStep.h"
#include "game/services/consent/CmpStep.h"
#include "game/services/consent/GdprStep.h"
#include "game/services/consent/InitStep.h"
#include "game/services/consent/SettingsCmpStep.h"
#include "game/services/consent/UserConsentManager.h"

namespace Vessin::Steps {

// The match is exact and case-sensitive. A new step class needs a line here, with the same text
// its TypeName returns.
std::unique_ptr<BaseStep> BaseStep::Create(const std::string& typeName) {
  if (typeName == "InitStep") return std::make_unique<InitStep>();
  if (typeName == "GdprStep") return std::make_unique<GdprStep>();
  if (typeName == "CmpStep") return std::make_unique<CmpStep>();
  if (typeName == "SettingsCmpStep") return std::make_unique<SettingsCmpStep>();
  if (typeName == "AttStep") return std::make_unique<AttStep>();
  if (typeName == "PrewarmedAttStep") return std::make_unique<PrewarmedAttStep>();
  // An unknown name is not fatal, but the caller must test for null.
  UserConsentManager::LogError("No consent step is called \"" + typeName + "\"; it is left out");
  return nullptr;
}

}  // namespace Vessin::Steps
