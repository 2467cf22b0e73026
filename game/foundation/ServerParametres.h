#pragma once
#include <nlohmann/json_fwd.hpp>

// Level packs.
struct ServerParametres {
  // Completed levels after which levels come from downloaded packs.
  int startLoadingAfterLvl = 20;
  int levelsInPackCount = 10;

  void Deserialize(const nlohmann::json& stored);
};
