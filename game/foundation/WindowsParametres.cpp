#include "game/foundation/WindowsParametres.h"

#include "engine/res/JsonFields.h"

void WindowsParametres::Deserialize(const nlohmann::json& stored) {
  JsonFields::Read(stored, "completeWindowDelay", completeWindowDelay);
  JsonFields::Read(stored, "hardLvlCompleteWindowDelay", hardLvlCompleteWindowDelay);
  JsonFields::Read(stored, "levelDestroyDelay", levelDestroyDelay);
  JsonFields::Read(stored, "screenEdgeSpace", screenEdgeSpace);
  JsonFields::Read(stored, "continueButtonInteractionDelayOnCompleteWindow",
                   continueButtonInteractionDelayOnCompleteWindow);
  JsonFields::Read(stored, "continueBtnAppearsInCompleteWindowDelay",
                   continueBtnAppearsInCompleteWindowDelay);
  JsonFields::Read(stored, "winParticleDelayOnCompleteWindow", winParticleDelayOnCompleteWindow);
  JsonFields::Read(stored, "starMovementDelayOnCompleteWindow", starMovementDelayOnCompleteWindow);
  JsonFields::Read(stored, "starMovementTime", starMovementTime);
  JsonFields::Read(stored, "starScaleDelayOnCompleteWindow", starScaleDelayOnCompleteWindow);
  JsonFields::Read(stored, "showAdAfterCompleteDelay", showAdAfterCompleteDelay);
  JsonFields::Read(stored, "metaAreaCompleteTextShowDelay", metaAreaCompleteTextShowDelay);
  JsonFields::Read(stored, "gapBetweenLvlPanels", gapBetweenLvlPanels);
  JsonFields::Read(stored, "upImageDelta", upImageDelta);
  JsonFields::Read(stored, "downImageDelta", downImageDelta);
  JsonFields::Read(stored, "rateUsAfterLvl", rateUsAfterLvl);
}
