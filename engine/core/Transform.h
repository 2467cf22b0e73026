#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Vector.h"

class GameObject;

// Position, rotation and scale of a scene object relative to its parent, and its place among its
// siblings. The interface's RectTransform derives from it.
class Transform : public Object {
 public:
  Transform() = default;
  ~Transform() override = default;

  GameObject* gameObject() const { return gameObject_; }
  Transform* parent() const { return parent_; }
  // worldPositionStays keeps the world position, rotation and scale when the parent changes.
  void SetParent(Transform* newParent, bool worldPositionStays = true);

  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // A direct child by name, or a "a/b" path below this transform; null when absent.
  Transform* Find(const std::string& path) const;
  bool IsChildOf(const Transform* ancestor) const;
  Transform* root();

  Vector3 localPosition;
  Quaternion localRotation;
  Vector3 localScale = Vector3::one();

  Vector3 position() const;
  void SetPosition(Vector3 world);
  Quaternion rotation() const;
  void SetRotation(Quaternion world);
  Vector3 lossyScale() const;
  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;

 protected:
  // Lets derived transforms keep layout data in step when the hierarchy changes.
  virtual void OnTransformParentChanged() {}

 private:
  friend class GameObject;
  friend void DestroyImmediate(Object*);
  GameObject* gameObject_ = nullptr;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};
