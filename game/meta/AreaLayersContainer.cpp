/*
 * Drives an area's pieces as a group, by layer id. ActivateLayerAsync starts the matching pieces
 * at once and, given a callback, waits on one build time before it plays the sparkles and the
 * sound and reports back. Null entries in the list are skipped throughout.
 */
#include "game/meta/AreaLayersContainer.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/AudioSettings.h"

int AreaLayersContainer::LayerCount() {
  // The result is at least 1, so 0 can stand for "not computed yet". Ids 0, 2 and 5 give 6: the
  // count covers the gaps too. Pieces added after the first call don't change it.
  if (_layerCount == 0) {
    int largest = 0;
    for (const auto& layer : Layers) {
      if (layer) largest = std::max(largest, layer->Id);
    }
    _layerCount = largest + 1;
  }
  return _layerCount;
}

void AreaLayersContainer::Initialize() {
  for (const auto& layer : Layers) {
    if (layer) layer->Initialize();
  }
}

namespace {
// The effect shaped to the piece's border, over the piece.
void Sparkle(VFXPool& pool, const AreaLayer& piece) {
  VfxObject* effect = pool.Pop();
  if (!effect) return;
  const Rect area = static_cast<const RectTransform*>(piece.transform())->ScreenRect();
  effect->SetPosition({area.center().x, area.center().y, 0});
  effect->SetData(piece.MeshParicle, piece.EmissionParticle);
  effect->Play();
}
}  // namespace

Routine AreaLayersContainer::ActivateLayerAsync(Ref<VFXPool> vfxPool, int layerID,
                                                bool withAnimation,
                                                std::function<void()> onComplete) {
  std::vector<Ref<AreaLayer>> built;
  Ref<AreaLayer> shortest;
  for (const auto& layer : Layers) {
    if (!layer || layer->Id != layerID) continue;
    // Pieces are tracked only for a caller that waits. Without a callback shortest stays null, and
    // the routine ends below without a log entry, even for an id that no piece carries.
    if (onComplete) {
      built.push_back(layer);
      // Only a strictly shorter build replaces the tracked one: the first of equals is kept.
      if (!shortest ||
          layer->GetBuildingAnimationDuration() < shortest->GetBuildingAnimationDuration()) {
        shortest = layer;
      }
    }
    layer->Activate(withAnimation);
  }
  if (!shortest) {
    if (onComplete) {
      // Whoever waits for the build (the purchase, with the menu's buttons faded out) would
      // wait for ever.
      Debug::LogError(Format("Meta: no piece of area '{0}' carries layer {1}; nothing to build",
                             gameObject()->name, layerID));
      onComplete();
    }
    co_return;
  }
  // With builds of 0.5 and 0.8 seconds this waits 0.5, so the sparkles start over both pieces
  // while the longer one is still building.
  co_await WaitSeconds{shortest->GetBuildingAnimationDuration()};
  for (const auto& layer : built) {
    // Pieces and pool are checked again because they may have been destroyed during the wait.
    if (layer && vfxPool) Sparkle(*vfxPool, *layer);
  }
  AudioSettings::Play(SoundTypes::SparkleSound);
  onComplete();
}

void AreaLayersContainer::FinishAllAnimations() {
  for (const auto& layer : Layers) {
    if (layer) layer->StopAnimation();
  }
}

void AreaLayersContainer::ResetAllToStartState() {
  for (const auto& layer : Layers) {
    if (layer) layer->ResetToStartAnimation();
  }
}

std::vector<int> AreaLayersContainer::GetPrevRequierement(int i) const {
  for (const auto& layer : Layers) {
    if (layer && layer->Id == i) return layer->RequireId;
  }
  const std::string message =
      "Meta: no piece of area '{0}' carries layer {1}; it counts as having no prerequisite";
  Debug::LogError(Format(message, gameObject()->name, i));
  return {};
}
