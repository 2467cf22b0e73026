#pragma once
#include <functional>
#include <string>

class GameObject;
class Transform;

// A template: a named factory that builds a fresh object tree under a parent.
struct Prefab {
  std::string name;
  std::function<GameObject*(Transform* parent)> build;

  explicit operator bool() const { return static_cast<bool>(build); }
};

// Builds a copy of the template under parent. The tree is built inactive and then attached, so
// every component sees its references wired before its Awake runs.
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
