/*
 * Maintains the parent and child links of the scene tree and derives world position, rotation and
 * scale from local values. World values are not cached: a read walks up through the parents, and
 * the setters convert back to local space through the parent. SetParent brings links, scene root
 * lists, scene handles and active state into step.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
  if (!parent_) {
    const auto& roots = SceneManager::RootsOf(gameObject_->sceneHandle_);
    auto it = std::find(roots.begin(), roots.end(), gameObject_);
    return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
  }
  const auto& siblings = parent_->children_;
  auto it = std::find(siblings.begin(), siblings.end(), this);
  return it == siblings.end() ? 0 : static_cast<int>(it - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  std::erase(siblings, this);
  // The transform is already removed, so the index counts among the others: with three children, 3
  // becomes 2, the last place. SetAsLastSibling relies on this.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(parent_->childCount());
}

// Matches one path part per level. For "a/b", if the first child named a has no b, the search goes
// on to the next child named a.
Transform* Transform::Find(const std::string& path) const {
  const auto slash = path.find('/');
  const std::string head = path.substr(0, slash);
  for (Transform* child : children_) {
    if (child->gameObject()->name != head) continue;
    if (slash == std::string::npos) return child;
    if (Transform* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
  // Starts at this, so a transform counts as its own child; SetParent needs that to refuse itself
  // as parent.
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == ancestor) return true;
  }
  return false;
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle
  GameObject* go = gameObject_;
  // World values are read while the old parent is still linked, since they are computed through
  // it.
  const Vector3 worldPos = position();
  const Quaternion worldRot = rotation();
  const Vector3 worldScale = lossyScale();

  if (parent_) {
    std::erase(parent_->children_, this);
  } else {
    std::erase(SceneManager::RootsOf(go->sceneHandle_), go);
  }
  parent_ = newParent;
  // A child takes its parent's scene; a detached object keeps its own if still loaded, else joins
  // the active one.
  int newScene = newParent ? newParent->gameObject()->sceneHandle_
                           : (go->sceneHandle_ >= 0 && SceneManager::IsLoaded(go->sceneHandle_)
                                  ? go->sceneHandle_
                                  : SceneManager::GetActiveScene().handle);
  if (newParent) {
    newParent->children_.push_back(this);
  } else {
    SceneManager::RootsOf(newScene).push_back(go);
  }
  // The whole subtree takes the new handle, which later finds the root list if one of them is
  // detached.
  std::vector<Transform*> stack{this};
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    t->gameObject_->sceneHandle_ = newScene;
    for (Transform* c : t->children_) stack.push_back(c);
  }

  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    const Vector3 parentScale = newParent ? newParent->lossyScale() : Vector3::one();
    // World scale 2 under parent scale 4 gives local 0.5; a zero parent scale keeps the world
    // value instead of dividing.
    auto div = [](float a, float b) { return b == 0 ? a : a / b; };
    localScale = {div(worldScale.x, parentScale.x), div(worldScale.y, parentScale.y),
                  div(worldScale.z, parentScale.z)};
  }
  OnTransformParentChanged();
  go->PropagateActive(newParent ? newParent->gameObject()->activeInHierarchy() : true);
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  // Scale, rotate, then move: with no rotation, scale 2 and position 5, local 1 maps to 7.
  Vector3 p = rotation() * Vector3::Scale(local, lossyScale());
  return p + position();
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  Vector3 d = world - position();
  Quaternion r = rotation();
  // Negating x, y and z inverts the rotation only for a unit quaternion.
  Quaternion inv{-r.x, -r.y, -r.z, r.w};
  Vector3 p = inv * d;
  Vector3 s = lossyScale();
  auto div = [](float a, float b) { return b == 0 ? 0.f : a / b; };
  return {div(p.x, s.x), div(p.y, s.y), div(p.z, s.z)};
}

Vector3 Transform::position() const {
  return parent_ ? parent_->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vector3 world) {
  localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

Quaternion Transform::rotation() const {
  return parent_ ? parent_->rotation() * localRotation : localRotation;
}

void Transform::SetRotation(Quaternion world) {
  if (!parent_) {
    localRotation = world;
    return;
  }
  Quaternion p = parent_->rotation();
  localRotation = Quaternion{-p.x, -p.y, -p.z, p.w} * world;
}

// Multiplies axis by axis and ignores rotation, so skew from a turned child under uneven scale is
// not represented.
Vector3 Transform::lossyScale() const {
  return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale) : localScale;
}
