#pragma once
#include <string>
#include <vector>

class GameObject;

// A handle to a loaded scene. Handle 0 is the persistent scene that DontDestroyOnLoad uses.
struct Scene {
  int handle = -1;

  bool IsValid() const;
  std::string name() const;
  int buildIndex() const;
  bool isLoaded() const;
  std::vector<GameObject*> GetRootGameObjects() const;
  bool operator==(const Scene&) const = default;
};
