#include "game/foundation/IPoolMessageReceiver.h"

#include <vector>

#include "engine/core/GameObject.h"

namespace {
void Send(GameObject* object, void (IPoolMessageReceiver::*hook)()) {
  // A receiver may add or destroy components of the object: walk a snapshot of handles.
  std::vector<Ref<Component>> components;
  for (const auto& c : object->components()) components.emplace_back(c.get());
  for (const auto& c : components) {
    if (auto* receiver = dynamic_cast<IPoolMessageReceiver*>(c.get())) (receiver->*hook)();
  }
}
}  // namespace

void SendPoolActivate(GameObject* object) { Send(object, &IPoolMessageReceiver::OnPoolActivate); }
void SendPoolDeactivate(GameObject* object) {
  Send(object, &IPoolMessageReceiver::OnPoolDeactivate);
}
