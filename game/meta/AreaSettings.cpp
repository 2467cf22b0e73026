/*
 * Fills one area's settings from JSON, then checks the ids that tie its lists together. The number
 * of prices sets the number of layers, and pieces, prerequisites and goals are measured against
 * it. Faults are only logged.
 */
#include "game/meta/AreaSettings.h"

#include <set>

#include "engine/core/Debug.h"
#include "engine/res/JsonFields.h"
#include "engine/text/Format.h"

void AreaSettings::Deserialize(const nlohmann::json& stored) {
  JsonFields::Read(stored, "AreaTittleKey", AreaTittleKey);
  JsonFields::Read(stored, "RewardHintCount", RewardHintCount);
  AreaPicture picture;
  JsonFields::Read(stored, "areaTemplate", picture);
  areaTemplate = picture.Template();
  JsonFields::Read(stored, "Atlas", *Atlas);
  JsonFields::Read(stored, "Costs", Costs);
  JsonFields::Read(stored, "Goals", Goals);
  // Must come before the check: with 5 prices the valid layer ids are 0..4.
  StageCount = static_cast<int>(Costs.size());
  LogConfigurationFaults(picture);
}

void AreaSettings::LogConfigurationFaults(const AreaPicture& picture) const {
  auto fault = [&](const std::string& what) {
    Debug::LogError(Format("Meta settings: area '{0}' {1}", AreaTittleKey, what));
  };
  // Holds the ids found on pieces, so the second loop can report layers without one. Two pieces
  // sharing an id raise no fault.
  std::set<int> carried;
  for (const auto& piece : picture.pieces) {
    carried.insert(piece.Id);
    if (piece.Id < 0 || piece.Id >= StageCount) {
      fault(Format("has a piece '{0}' with layer id {1}, outside 0..{2}", piece.name, piece.Id,
                   StageCount - 1));
    }
    for (int required : piece.RequireId) {
      if (required < 0 || required >= StageCount) {
        fault(Format("has a piece '{0}' that requires layer {1}, outside 0..{2}", piece.name,
                     required, StageCount - 1));
      }
    }
  }
  for (int id = 0; id < StageCount; ++id) {
    if (!carried.contains(id)) fault(Format("has no piece that carries layer {0}", id));
  }
  // Surplus goals pass; only a shortage is reported.
  if (static_cast<int>(Goals.size()) < StageCount) {
    fault(Format("has {0} goals for {1} layers", Goals.size(), StageCount));
  }
}
