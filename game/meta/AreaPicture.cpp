#include "game/meta/AreaPicture.h"

#include <memory>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/res/JsonFields.h"
#include "engine/ui/Image.h"
#include "engine/ui/PictureSprite.h"
#include "engine/ui/RectTransform.h"
#include "game/meta/AreaLayer.h"
#include "game/meta/AreaLayersContainer.h"
#include "game/meta/LayerBuildFade.h"

namespace {
// What every copy of one template shares: the pieces, their skeletons' data and their pictures.
struct SharedPiece {
  AreaPicture::Piece piece;
  std::shared_ptr<const SkeletonData> skeletonData;
  std::shared_ptr<Sprite> sprite;
  bool spriteRead = false;
};

std::shared_ptr<const SkeletonData> PosesOf(const AreaPicture::Piece& piece) {
  auto data = std::make_shared<SkeletonData>();
  data->name = piece.name;
  data->AddAnimation({AreaPicture::StartAnimation, 0, {}});
  data->AddAnimation({AreaPicture::BuildAnimation, piece.buildDuration, {}});
  data->AddAnimation({AreaPicture::FinishAnimation, 0, {}});
  return data;
}

RectTransform* Stretched(const std::string& name, Transform* parent) {
  auto* rect =
      static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>(name, parent)->transform());
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetSizeDelta({0, 0});
  return rect;
}

AreaLayer* BuildPiece(SharedPiece& shared, Transform* parent) {
  const AreaPicture::Piece& piece = shared.piece;
  GameObject* object = Stretched(piece.name, parent)->gameObject();
  if (!shared.spriteRead) {
    shared.sprite = PictureSprite::Load(piece.picture);
    shared.spriteRead = true;
  }
  auto* image = object->AddComponent<Image>();
  image->SetSprite(shared.sprite);
  image->raycastTarget = false;
  auto* skeleton = object->AddComponent<SkeletonAnimation>();
  skeleton->skeletonData = shared.skeletonData;
  auto* layer = object->AddComponent<AreaLayer>();
  layer->Id = piece.Id;
  layer->RequireId = piece.RequireId;
  layer->IsHaveSound = piece.IsHaveSound;
  layer->SoundType = piece.SoundType;
  layer->_skeleton = skeleton;
  layer->_startAnimation = AreaPicture::StartAnimation;
  layer->_buildAnimation = AreaPicture::BuildAnimation;
  layer->_finishAnimation = AreaPicture::FinishAnimation;
  auto* fade = object->AddComponent<LayerBuildFade>();
  fade->skeleton = skeleton;
  fade->startAnimation = AreaPicture::StartAnimation;
  fade->buildAnimation = AreaPicture::BuildAnimation;
  object->SetActive(false);
  return layer;
}
}  // namespace

void AreaPicture::Piece::Deserialize(const nlohmann::json& stored) {
  JsonFields::Read(stored, "name", name);
  JsonFields::Read(stored, "Id", Id);
  JsonFields::Read(stored, "RequireId", RequireId);
  JsonFields::Read(stored, "IsHaveSound", IsHaveSound);
  int sound = static_cast<int>(SoundType);
  JsonFields::Read(stored, "SoundType", sound);
  SoundType = static_cast<SoundTypes>(sound);
  JsonFields::Read(stored, "picture", picture);
  JsonFields::Read(stored, "buildDuration", buildDuration);
}

void AreaPicture::Deserialize(const nlohmann::json& stored) {
  JsonFields::Read(stored, "name", name);
  JsonFields::Read(stored, "pieces", pieces);
}

Prefab AreaPicture::Template() const {
  auto shared = std::make_shared<std::vector<SharedPiece>>();
  for (const Piece& piece : pieces) shared->push_back({piece, PosesOf(piece), nullptr, false});
  return Prefab{name, [name = name, shared](Transform* parent) -> GameObject* {
                  RectTransform* root = Stretched(name, parent);
                  auto* container = root->gameObject()->AddComponent<AreaLayersContainer>();
                  for (SharedPiece& piece : *shared) {
                    container->Layers.emplace_back(BuildPiece(piece, root));
                  }
                  return root->gameObject();
                }};
}
