#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class GameObject;
class Transform;
struct Texture;

// A template: a named factory that builds a fresh object tree under a parent.
struct Prefab {
  using Build = std::function<GameObject*(Transform* parent)>;
  Prefab() = default;
  Prefab(std::string name_, Build build_, std::vector<std::shared_ptr<Texture>> textures_ = {})
      : name(std::move(name_)), build(std::move(build_)), textures(std::move(textures_)) {}

  std::string name;
  Build build;
  // The pictures its copies draw, made for this template alone: a background load decodes them
  // and the window uploads them before the first copy is drawn.
  std::vector<std::shared_ptr<Texture>> textures;

  explicit operator bool() const { return static_cast<bool>(build); }
};

// Builds a copy of the template under parent. The tree is built inactive and then attached, so
// every component sees its references wired before its Awake runs.
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
