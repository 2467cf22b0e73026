#pragma once
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Object.h"

// A settings asset: a record loaded from a JSON resource. Deserialize replaces the code defaults
// with the values the asset stores and leaves every other field as constructed.
class ScriptableObject : public Object {
 public:
  virtual void Deserialize(const nlohmann::json& stored) = 0;
};
