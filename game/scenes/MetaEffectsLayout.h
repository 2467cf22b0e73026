#pragma once
#include <string>

class Transform;
class VFXPool;

// The pooled particle effects of the meta layer: the sparkles that run round a layer's border
// once it is built, and the bursts of the chest popup. The pool's effects play under its own
// object, stretched over its parent.
class MetaEffectsLayout {
 public:
  static VFXPool* LayerSparkles(Transform* parent);
  static VFXPool* Explosions(Transform* parent);

 private:
  static VFXPool* Pool(const std::string& name, Transform* parent, int capacity);
};
