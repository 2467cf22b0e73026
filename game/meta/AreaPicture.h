#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Prefab.h"
#include "game/foundation/SoundTypes.h"

// An area's picture as the meta settings asset describes it, and the template it makes. The
// area's pictures all share the area's canvas, so every piece is its layer's picture laid over the
// whole of the area.
//
// The template's tree:
//   "<name>"             AreaLayersContainer, stretched over its parent
//     "<piece name>"     one per piece, inactive: Image (the layer's picture), SkeletonAnimation
//                        with the start, build and finish poses, AreaLayer, LayerBuildFade
class AreaPicture {
 public:
  static constexpr const char* StartAnimation = "start";
  static constexpr const char* BuildAnimation = "build";
  static constexpr const char* FinishAnimation = "finish";

  struct Piece {
    std::string name;
    int Id = 0;
    std::vector<int> RequireId;
    bool IsHaveSound = false;
    SoundTypes SoundType = SoundTypes::CommonBuildSound;
    // Resource path of the layer's picture ("Meta/Area0/layer_3").
    std::string picture;
    // Seconds the piece takes to build.
    float buildDuration = 0.8f;

    void Deserialize(const nlohmann::json& stored);
  };

  std::string name;
  std::vector<Piece> pieces;

  void Deserialize(const nlohmann::json& stored);
  // The template; its pictures are read when it is first copied into a scene.
  Prefab Template() const;
};
