/*
 * Fills the window timings from the settings asset, one read per field under a key equal to the
 * field's name. Renaming a key here therefore cuts the field off from the stored value. Delays are
 * read with bounds of 0 to 30 seconds, while layout distances have none.
 */
#include "game/foundation/WindowsParametres.h"

#include "engine/res/JsonFields.h"

void WindowsParametres::Deserialize(const nlohmann::json& stored) {
  JsonFields::Read(stored, "completeWindowDelay", completeWindowDelay, 0.f, 30.f);
  JsonFields::Read(stored, "hardLvlCompleteWindowDelay", hardLvlCompleteWindowDelay, 0.f, 30.f);
  JsonFields::Read(stored, "levelDestroyDelay", levelDestroyDelay, 0.f, 30.f);
  // No bounds are passed for the layout values, here and for the panel gap and image deltas below,
  // so negative numbers are possible.
  JsonFields::Read(stored, "screenEdgeSpace", screenEdgeSpace);
  JsonFields::Read(stored, "continueButtonInteractionDelayOnCompleteWindow",
                   continueButtonInteractionDelayOnCompleteWindow, 0.f, 30.f);
  JsonFields::Read(stored, "continueBtnAppearsInCompleteWindowDelay",
                   continueBtnAppearsInCompleteWindowDelay, 0.f, 30.f);
  JsonFields::Read(stored, "winParticleDelayOnCompleteWindow", winParticleDelayOnCompleteWindow,
                   0.f, 30.f);
  JsonFields::Read(stored, "starMovementDelayOnCompleteWindow", starMovementDelayOnCompleteWindow,
                   0.f, 30.f);
  // Unlike the delays, this is the length of a movement, and its lower bound is 0.01, above zero.
  JsonFields::Read(stored, "starMovementTime", starMovementTime, 0.01f, 30.f);
  JsonFields::Read(stored, "starScaleDelayOnCompleteWindow", starScaleDelayOnCompleteWindow, 0.f,
                   30.f);
  JsonFields::Read(stored, "showAdAfterCompleteDelay", showAdAfterCompleteDelay, 0.f, 30.f);
  JsonFields::Read(stored, "metaAreaCompleteTextShowDelay", metaAreaCompleteTextShowDelay, 0.f,
                   30.f);
  JsonFields::Read(stored, "gapBetweenLvlPanels", gapBetweenLvlPanels);
  JsonFields::Read(stored, "upImageDelta", upImageDelta);
  JsonFields::Read(stored, "downImageDelta", downImageDelta);
  // The lower bound is -1 because -1 is a setting of its own, distinct from 0.
  JsonFields::Read(stored, "rateUsAfterLvl", rateUsAfterLvl, -1, 1000);
}
