#pragma once
#include <nlohmann/json_fwd.hpp>

// Level editor view; nothing reads it.
struct LvlEditor {
  float centerTransformGizmoScale = 10.0f;

  void Deserialize(const nlohmann::json& stored);
};
