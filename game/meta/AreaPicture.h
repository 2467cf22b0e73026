#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/core/Prefab.h"
#include "engine/core/Vector.h"
#include "game/foundation/SoundTypes.h"

// An area's picture as the meta settings asset describes it, and the template it makes. The
// area's layers are drawn on one canvas and packed without their empty margins, so every piece
// lies where its picture lay on that canvas, stretched with the area.
//
// The template's tree:
//   "<name>"             AreaLayersContainer, stretched over its parent
//     "<piece name>"     one per piece, inactive, anchored to its picture's place: Image (the
//                        layer's picture), SkeletonAnimation with the start, build and finish
//                        poses, AreaLayer (its sparkle outline is its picture's border),
//                        LayerBuildFade
class AreaPicture {
 public:
  static constexpr const char* StartAnimation = "start";
  static constexpr const char* BuildAnimation = "build";
  static constexpr const char* FinishAnimation = "finish";
  // The canvas the area is drawn for, in canvas pixels of the menu.
  static constexpr Vector2 CanvasSize{1080, 1920};

  struct Piece {
    std::string name;
    int Id = 0;
    std::vector<int> RequireId;
    bool IsHaveSound = false;
    SoundTypes SoundType = SoundTypes::CommonBuildSound;
    // The layer's picture (AreaSprite: "Meta/Area0/Layers#layer_3").
    std::string picture;
    // Seconds the piece takes to build.
    float buildDuration = 0.8f;

    void Deserialize(const nlohmann::json& stored);
  };

  std::string name;
  std::vector<Piece> pieces;

  void Deserialize(const nlohmann::json& stored);
  // The template; its pictures are read at every copy and held by the copy alone.
  Prefab Template() const;
};
