/*
 * Reads the gizmo scale from the stored JSON field of that name.
 */
#include "game/foundation/LvlEditor.h"

#include "engine/res/JsonFields.h"

void LvlEditor::Deserialize(const nlohmann::json& stored) {
  JsonFields::Read(stored, "centerTransformGizmoScale", centerTransformGizmoScale);
}
