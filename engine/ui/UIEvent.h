#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// The callback list of an interface control. Listeners wired by the scene (persistent) always
// run before those added by code, each group in the order added. Code listeners can be removed;
// a listener removed while the event runs is skipped if it has not run yet, and one added while
// it runs waits for the next invocation.
template <class... Args>
class UIEvent {
 public:
  using Listener = std::function<void(Args...)>;
  using ListenerId = uint64_t;

  void AddPersistentListener(Listener listener) {
    persistent_.push_back({++lastId_, std::make_shared<Listener>(std::move(listener))});
  }
  int GetPersistentEventCount() const { return static_cast<int>(persistent_.size()); }

  ListenerId AddListener(Listener listener) {
    added_.push_back({++lastId_, std::make_shared<Listener>(std::move(listener))});
    return lastId_;
  }
  void RemoveListener(ListenerId id) {
    std::erase_if(added_, [id](const Entry& e) { return e.id == id; });
  }
  // Removes the listeners added by code; the scene's stay.
  void RemoveAllListeners() { added_.clear(); }

  void Invoke(Args... args) {
    std::vector<Entry> snapshot = persistent_;
    snapshot.insert(snapshot.end(), added_.begin(), added_.end());
    for (const Entry& e : snapshot) {
      if (Contains(e.id)) (*e.listener)(args...);
    }
  }

 private:
  struct Entry {
    ListenerId id;
    std::shared_ptr<Listener> listener;
  };
  bool Contains(ListenerId id) const {
    for (const auto* list : {&persistent_, &added_}) {
      for (const Entry& e : *list) {
        if (e.id == id) return true;
      }
    }
    return false;
  }

  std::vector<Entry> persistent_;
  std::vector<Entry> added_;
  ListenerId lastId_ = 0;
};
