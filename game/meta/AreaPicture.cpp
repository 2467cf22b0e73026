/*
 * Turns a stored description of an area into a template that builds its picture in code.
 * Deserialize fills the pieces; Template then copies them and prepares their animation data, and
 * each call of the returned prefab creates a root with an AreaLayersContainer and one inactive
 * object per piece. The pieces and animation data are shared by all copies, while objects and
 * components are new each time. Deserialize has to run before Template, which takes a snapshot.
 */
#include "game/meta/AreaPicture.h"

#include <algorithm>
#include <memory>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/res/JsonFields.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/meta/AreaLayer.h"
#include "game/meta/AreaLayersContainer.h"
#include "game/meta/AreaSprite.h"
#include "game/meta/LayerBuildFade.h"

namespace {
// Sparkles per second for every canvas pixel of a piece's border.
constexpr float kSparklesPerBorderPixel = 1 / 25.f;
// A border of 200 pixels yields exactly 8, so this minimum applies to shorter ones.
constexpr float kFewestSparkles = 8;

// What every copy of one template shares: the pieces and their skeletons' data.
struct SharedPiece {
  AreaPicture::Piece piece;
  std::shared_ptr<const SkeletonData> skeletonData;
};

std::shared_ptr<const SkeletonData> PosesOf(const AreaPicture::Piece& piece) {
  auto data = std::make_shared<SkeletonData>();
  data->name = piece.name;
  // Start and finish are poses of no length. Only the build has a duration, the one AreaLayer
  // later looks up to time its wait.
  data->AddAnimation({AreaPicture::StartAnimation, 0, {}});
  data->AddAnimation({AreaPicture::BuildAnimation, piece.buildDuration, {}});
  data->AddAnimation({AreaPicture::FinishAnimation, 0, {}});
  return data;
}

RectTransform* Stretched(const std::string& name, Transform* parent) {
  auto* rect =
      static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>(name, parent)->transform());
  // Anchors on the parent's corners with no extra size make the rectangle fill its parent and
  // follow its size.
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetSizeDelta({0, 0});
  return rect;
}

// A trimmed picture keeps its place on the area's canvas; a whole one covers the area.
void PlaceOnCanvas(RectTransform* rect, const Sprite* sprite) {
  // Without a picture or a known untrimmed size the piece keeps covering the whole area.
  if (!sprite || sprite->untrimmedSize.x <= 0 || sprite->untrimmedSize.y <= 0) return;
  const Vector2 whole = sprite->untrimmedSize;
  const Vector2 from = sprite->trimOffset;
  const Vector2 to = from + sprite->rect.size();
  // As fractions of the untrimmed size the place holds at any canvas size. A 300 by 400 picture at
  // offset (100, 200) of a 1000 by 2000 whole gets anchors (0.1, 0.1) and (0.4, 0.3).
  rect->SetAnchors({from.x / whole.x, from.y / whole.y}, {to.x / whole.x, to.y / whole.y});
}

// The border of the piece's picture, in canvas pixels about its centre.
std::shared_ptr<Mesh> BorderOf(const Sprite* sprite, Vector2 canvasSize) {
  Vector2 size = canvasSize;
  if (sprite && sprite->untrimmedSize.x > 0 && sprite->untrimmedSize.y > 0) {
    // Scales the trimmed size from picture pixels to canvas pixels: 300 of 1000 pixels on a canvas
    // 2000 wide become 600, so x runs from -300 to 300.
    size = {sprite->rect.width * canvasSize.x / sprite->untrimmedSize.x,
            sprite->rect.height * canvasSize.y / sprite->untrimmedSize.y};
  }
  auto mesh = std::make_shared<Mesh>();
  const float x = size.x / 2, y = size.y / 2;
  // The corners go round the rectangle in order, so neighbours in the list share an edge.
  mesh->vertices = {{-x, -y, 0}, {x, -y, 0}, {x, y, 0}, {-x, y, 0}};
  return mesh;
}

AreaLayer* BuildPiece(const SharedPiece& shared, Transform* parent) {
  const AreaPicture::Piece& piece = shared.piece;
  RectTransform* rect = Stretched(piece.name, parent);
  GameObject* object = rect->gameObject();
  auto sprite = AreaSprite::Load(piece.picture);
  PlaceOnCanvas(rect, sprite.get());
  auto* layer = object->AddComponent<AreaLayer>();
  // The placement and the border both read the sprite, so they come before it is moved into the
  // image below.
  layer->MeshParicle = BorderOf(sprite.get(), AreaPicture::CanvasSize);
  layer->EmissionParticle =
      std::max(kFewestSparkles, layer->MeshParicle->OutlineLength() * kSparklesPerBorderPixel);
  auto* image = object->AddComponent<Image>();
  image->SetSprite(std::move(sprite));
  // The pieces are decoration and must not catch taps meant for controls.
  image->raycastTarget = false;
  auto* skeleton = object->AddComponent<SkeletonAnimation>();
  skeleton->skeletonData = shared.skeletonData;
  layer->Id = piece.Id;
  layer->RequireId = piece.RequireId;
  layer->IsHaveSound = piece.IsHaveSound;
  layer->SoundType = piece.SoundType;
  layer->_skeleton = skeleton;
  layer->_startAnimation = AreaPicture::StartAnimation;
  layer->_buildAnimation = AreaPicture::BuildAnimation;
  layer->_finishAnimation = AreaPicture::FinishAnimation;
  auto* fade = object->AddComponent<LayerBuildFade>();
  // The fade gets the same skeleton as the layer, so both work from one animation state.
  fade->skeleton = skeleton;
  fade->startAnimation = AreaPicture::StartAnimation;
  fade->buildAnimation = AreaPicture::BuildAnimation;
  // A piece stays hidden until AreaLayer::Activate switches it on.
  object->SetActive(false);
  return layer;
}
}  // namespace

void AreaPicture::Piece::Deserialize(const nlohmann::json& stored) {
  JsonFields::Read(stored, "name", name);
  JsonFields::Read(stored, "Id", Id);
  JsonFields::Read(stored, "RequireId", RequireId);
  JsonFields::Read(stored, "IsHaveSound", IsHaveSound);
  // Read as a number that starts from the present value, so a read that leaves it untouched keeps
  // that sound.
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
  for (const Piece& piece : pieces) shared->push_back({piece, PosesOf(piece)});
  // The prefab owns its name and a share of the prepared pieces, so it keeps working after this
  // AreaPicture is changed or destroyed.
  return Prefab{name, [name = name, shared](Transform* parent) -> GameObject* {
                  RectTransform* root = Stretched(name, parent);
                  auto* container = root->gameObject()->AddComponent<AreaLayersContainer>();
                  // The stored order becomes both the sibling order and the order of Layers, where
                  // the first piece with an id supplies its prerequisites.
                  for (const SharedPiece& piece : *shared) {
                    container->Layers.emplace_back(BuildPiece(piece, root));
                  }
                  return root->gameObject();
                }};
}
