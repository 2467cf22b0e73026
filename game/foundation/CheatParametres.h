#pragma once
#include <nlohmann/json_fwd.hpp>

// Developer switches; nothing reads them. A field without a code default (zero, false or empty
// here) is set by the settings asset alone.
struct CheatParametres {
  bool isTutorialDisabled = false;
  int addMetaStarsValue = 20;

  void Deserialize(const nlohmann::json& stored);
};
