#pragma once
#include <cstdint>
#include <memory>
#include <string>

class Object;

// Shared by an object and every weak handle to it; the object clears it when it dies.
struct ObjectControl {
  Object* object = nullptr;
};

// Base of scene objects, components and assets: an id and a name, and a control block that
// lets Ref<T> handles read null once the object is gone.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  uint64_t GetInstanceID() const { return id_; }
  const std::shared_ptr<ObjectControl>& Control() const { return control_; }

  std::string name;

 private:
  uint64_t id_;
  std::shared_ptr<ObjectControl> control_;
};
