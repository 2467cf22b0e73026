#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

class GameObject;
class Component;

// Owns every live scene object and lists every component in creation order, which is the order
// of Update calls and of scene searches.
class ObjectStore {
 public:
  static void Add(std::unique_ptr<GameObject> object);
  static std::unique_ptr<GameObject> Take(GameObject* object);
  static void Register(Component* component);
  static void Unregister(Component* component);
  static const std::vector<Component*>& Components();
  static void QueueStart(Component* component);
  // Frame stage 3: Start on the components enabled before this frame.
  static void RunPendingStarts();
  static void UpdateAll();
  static void LateUpdateAll();
  static void SendApplicationPause(bool paused);
  static void SendApplicationFocus(bool hasFocus);
  // Deferred destroys (frame stage 6) and the compaction of the creation-order list.
  static void QueueDestroy(GameObject* object, double atTime);
  static void QueueDestroy(Component* component, double atTime);
  static void RunPendingDestroys();
  static size_t ObjectCount();
  static void DestroyAll();
};
