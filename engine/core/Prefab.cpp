#include "engine/core/Prefab.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
  if (!prefab) {
    Debug::LogError("Instantiate: the template '" + prefab.name + "' has no builder");
    return nullptr;
  }
  // Built under an inactive holder so no Awake runs before the builder has wired the tree.
  GameObject* holder = GameObject::Create("(building " + prefab.name + ")", parent);
  holder->SetActive(false);
  GameObject* root = prefab.build(holder->transform());
  if (root) root->transform()->SetParent(parent, false);
  DestroyImmediate(holder);
  return root;
}
