/*
 * Fills the zoom and pan settings from the asset, with bounds on every field; the zoom limits have
 * a lower bound of 0.1, which is above zero.
 */
#include "game/foundation/ZoomParametres.h"

#include "engine/res/JsonFields.h"

void ZoomParametres::Deserialize(const nlohmann::json& stored) {
  JsonFields::Read(stored, "minZoom", minZoom, 0.1f, 10.f);
  JsonFields::Read(stored, "maxZoom", maxZoom, 0.1f, 10.f);
  JsonFields::Read(stored, "hardLevelsMaxZoom", hardLevelsMaxZoom, 0.1f, 10.f);
  // At the default 0.01, fingers moving 50 pixels further apart add 0.5 to the zoom.
  JsonFields::Read(stored, "pinchSpeed", pinchSpeed, 0.f, 1.f);
  JsonFields::Read(stored, "zoomSpeed", zoomSpeed, 0.f, 100.f);
  JsonFields::Read(stored, "forceZoomSpeed", forceZoomSpeed, 0.f, 100.f);
  JsonFields::Read(stored, "moveTreshHold", moveTreshHold, 0.f, 10.f);
  JsonFields::Read(stored, "moveSpeed", moveSpeed, 0.f, 100.f);
}
