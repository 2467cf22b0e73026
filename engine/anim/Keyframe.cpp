/*
 * Fills a key's four numbers from the JSON fields of the same names.
 */
#include "engine/anim/Keyframe.h"

#include "engine/res/JsonFields.h"

void Keyframe::Deserialize(const nlohmann::json& stored) {
  JsonFields::Read(stored, "time", time);
  JsonFields::Read(stored, "value", value);
  JsonFields::Read(stored, "inTangent", inTangent);
  JsonFields::Read(stored, "outTangent", outTangent);
}
