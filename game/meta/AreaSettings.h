#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/core/Prefab.h"
#include "game/meta/AreaAtlas.h"
#include "game/meta/AreaPicture.h"

// One area of the meta layer: its title, its chest reward, its picture and sprites, the star
// prices of its cards and the goal texts of its layers.
struct AreaSettings {
  std::string AreaTittleKey;
  // Hints credited when the area's last layer is bought.
  int RewardHintCount = 0;
  // The area's picture: an AreaLayersContainer template.
  Prefab areaTemplate;
  std::shared_ptr<AreaAtlas> Atlas = std::make_shared<AreaAtlas>();
  // Star prices of the cards in the order in which they are shown in the area; one per layer.
  std::vector<int> Costs;
  // Locale keys of the goal texts, by layer id.
  std::vector<std::string> Goals;
  // Layers to buy: the length of Costs.
  int StageCount = 0;

  // Also checks what the controller relies on (every layer id carried by a piece, a goal per
  // layer, prerequisites in range) and logs each fault; play goes on with what there is.
  void Deserialize(const nlohmann::json& stored);

 private:
  void LogConfigurationFaults(const AreaPicture& picture) const;
};
