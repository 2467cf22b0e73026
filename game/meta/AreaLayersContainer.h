#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/meta/AreaLayer.h"
#include "game/meta/VFXPool.h"

// The root of an area's picture: every piece of it, each tagged with the layer id that builds it.
class AreaLayersContainer : public Component {
 public:
  // Every piece below the root, inactive ones included, in hierarchy order.
  std::vector<Ref<AreaLayer>> Layers;

  // The largest id over the pieces plus 1, computed on first use (1 with no pieces).
  int LayerCount();
  void Initialize();
  // Activates every piece that carries the layer id. With onComplete, waits for the shortest
  // build among them, plays a sparkle effect of the pool over each, plays SparkleSound and then
  // calls onComplete; without it it ends at once. When no piece carries the id (a configuration
  // fault, logged) onComplete runs at once. Run it on this container.
  Routine ActivateLayerAsync(Ref<VFXPool> vfxPool, int layerID, bool withAnimation,
                             std::function<void()> onComplete);
  void FinishAllAnimations();
  void ResetAllToStartState();
  // The prerequisites of the first piece that carries the id; empty when that list is empty. A
  // missing id breaks the area's configuration: it is logged and treated as having none, so
  // that the layer can still be bought and the area finished.
  std::vector<int> GetPrevRequierement(int i) const;

 private:
  int _layerCount = 0;
};
