#include "game/foundation/ZoomParametres.h"

#include "engine/res/JsonFields.h"

void ZoomParametres::Deserialize(const nlohmann::json& stored) {
  JsonFields::Read(stored, "minZoom", minZoom);
  JsonFields::Read(stored, "maxZoom", maxZoom);
  JsonFields::Read(stored, "hardLevelsMaxZoom", hardLevelsMaxZoom);
  JsonFields::Read(stored, "pinchSpeed", pinchSpeed);
  JsonFields::Read(stored, "zoomSpeed", zoomSpeed);
  JsonFields::Read(stored, "forceZoomSpeed", forceZoomSpeed);
  JsonFields::Read(stored, "moveTreshHold", moveTreshHold);
  JsonFields::Read(stored, "moveSpeed", moveSpeed);
}
