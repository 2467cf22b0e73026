/*
 * Lays out a row of hearts and registers each with the timer component that it returns. The number
 * of hearts is read once, while building, so a later change to the settings does not alter a row
 * that already exists.
 */
#include "game/scenes/LivesRowLayout.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/GameSettings.h"
#include "game/foundation/ScalingByCurve.h"
#include "game/gameplay/Life.h"
#include "game/gameplay/UITimer.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/ModalLayout.h"
#include "game/scenes/UiRects.h"

using Moravine::Animations::ScalingByCurve;

namespace {
constexpr Vector2 kHeartSize{76, 70};
// Hearts are 76 wide, which leaves a gap of 6 between neighbours.
constexpr float kHeartStep = 82;
// Right of the top bar's back button (which reaches 170 px in from the left end), so the hearts
// never cover it, and clear of the level plate in the middle.
constexpr float kRowStart = 182;

Image* Picture(const ModalLayout& kit, const std::string& name, const std::string& sprite,
               Transform* parent) {
  auto* image = UiRects::Stretched(name, parent)->gameObject()->AddComponent<Image>();
  image->SetSprite(kit.UiSprite(sprite));
  image->raycastTarget = false;
  return image;
}

// Heart i is centred 38 + 82 * i from the row's left end, so the third one (i = 2) sits at 202.
// The left anchor set below is what makes that distance count from the edge.
Life* BuildLife(const ModalLayout& kit, int i, Transform* row) {
  RectTransform* rect =
      UiRects::Centred("Life [" + std::to_string(i) + "]", row,
                       {kHeartSize.x / 2 + kHeartStep * static_cast<float>(i), 0}, kHeartSize);
  rect->SetAnchors({0, 0.5f}, {0, 0.5f});
  auto* life = rect->gameObject()->AddComponent<Life>();
  // The pivot the animations scale; the lit and the empty heart lie on it.
  Image* pivot = Picture(kit, "Image", "heart_empty", rect);
  pivot->color = Color::clear();
  life->image = pivot;
  life->activeObj = Picture(kit, "Active", "heart_full", pivot->transform())->gameObject();
  life->inActiveObj = Picture(kit, "Inactive", "heart_empty", pivot->transform())->gameObject();
  // Each heart starts out lit.
  life->inActiveObj->SetActive(false);

  auto* lit = rect->gameObject()->AddComponent<ScalingByCurve>();
  // Lighting up swells from 0.6 past full size to 1.15 and settles at 1; going out starts at full
  // size, peaks at 1.3 and returns to 1.
  lit->curve = AnimationCurve{{0, 0.6f}, {0.15f, 1.15f}, {0.3f, 1}};
  life->scalingActiveAnimation = lit;
  auto* out = rect->gameObject()->AddComponent<ScalingByCurve>();
  out->curve = AnimationCurve{{0, 1}, {0.12f, 1.3f}, {0.35f, 1}};
  life->scalingInActiveAnimation = out;
  return life;
}
}  // namespace

UITimer* LivesRowLayout::Build(Transform* parent) {
  const ModalLayout kit;
  // The width has room for five hearts. It does not limit their number: further ones continue to
  // the right at the same step.
  RectTransform* row = UiRects::Centred("Lives", parent, {}, {kHeartStep * 5, kHeartSize.y});
  row->SetAnchors({0, 1}, {0, 1});
  row->SetPivot({0, 0.5f});
  // With the pivot on the left edge, x is where the first heart begins; y is the middle of the
  // menu band, measured down from the top.
  row->SetAnchoredPosition({kRowStart, -GameScene::MenuHeight / 2});
  auto* timer = row->gameObject()->AddComponent<UITimer>();
  const auto settings = GameSettings::Instance();
  // Without a settings asset the count is the default of a fresh GameParametres.
  const int lives = settings ? settings->gameParametres.lifeCount : GameParametres{}.lifeCount;
  // Added from left to right, so the index in lifes matches the place in the row. A count of zero
  // leaves the row empty.
  for (int i = 0; i < lives; ++i) timer->lifes.emplace_back(BuildLife(kit, i, row));
  return timer;
}
