#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine_detail {
// What a connection needs to take its handler off an event it may outlive.
struct EventSlots {
  virtual ~EventSlots() = default;
  virtual void Remove(uint64_t id) = 0;
};
}  // namespace engine_detail

// A subscription to an Event. Disconnect() is safe inside a callback and after the event died.
class Connection {
 public:
  Connection() = default;
  Connection(std::weak_ptr<engine_detail::EventSlots> slots, uint64_t id)
      : slots_(std::move(slots)), id_(id) {}
  void Disconnect() {
    if (auto s = slots_.lock()) s->Remove(id_);
    slots_.reset();
  }
  bool Connected() const { return !slots_.expired() && id_ != 0; }

 private:
  std::weak_ptr<engine_detail::EventSlots> slots_;
  uint64_t id_ = 0;
};

// Disconnects when it goes out of scope, so a subscriber's handlers end with it.
class ScopedConnection {
 public:
  ScopedConnection() = default;
  ScopedConnection(Connection c) : connection_(std::move(c)) {}
  ScopedConnection(ScopedConnection&& o) noexcept : connection_(std::move(o.connection_)) {
    o.connection_ = {};
  }
  ScopedConnection& operator=(ScopedConnection&& o) noexcept {
    if (this != &o) {
      connection_.Disconnect();
      connection_ = std::move(o.connection_);
      o.connection_ = {};
    }
    return *this;
  }
  ScopedConnection(const ScopedConnection&) = delete;
  ScopedConnection& operator=(const ScopedConnection&) = delete;
  ~ScopedConnection() { connection_.Disconnect(); }
  void Disconnect() { connection_.Disconnect(); }

 private:
  Connection connection_;
};

// A multicast callback list. Handlers run in subscription order; one added during an Invoke
// waits for the next Invoke, one removed during it is skipped if it has not run yet.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() : slots_(std::make_shared<Slots>()) {}
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  Connection Subscribe(Handler handler) {
    uint64_t id = ++slots_->lastId;
    slots_->entries.push_back({id, std::make_shared<Handler>(std::move(handler))});
    return Connection(slots_, id);
  }
  Connection operator+=(Handler handler) { return Subscribe(std::move(handler)); }

  void Invoke(Args... args) {
    auto keep = slots_;  // a handler may destroy the event's owner
    const size_t count = keep->entries.size();
    std::vector<std::pair<uint64_t, std::shared_ptr<Handler>>> snapshot;
    snapshot.reserve(count);
    for (const auto& e : keep->entries) snapshot.push_back({e.id, e.handler});
    for (auto& [id, handler] : snapshot) {
      if (keep->Contains(id)) (*handler)(args...);
    }
  }

  bool HasSubscribers() const { return !slots_->entries.empty(); }
  size_t SubscriberCount() const { return slots_->entries.size(); }
  void Clear() { slots_->entries.clear(); }

 private:
  struct Entry {
    uint64_t id;
    std::shared_ptr<Handler> handler;
  };
  struct Slots : engine_detail::EventSlots {
    std::vector<Entry> entries;
    uint64_t lastId = 0;
    void Remove(uint64_t id) override {
      for (auto it = entries.begin(); it != entries.end(); ++it) {
        if (it->id == id) {
          entries.erase(it);
          return;
        }
      }
    }
    bool Contains(uint64_t id) const {
      for (const auto& e : entries) {
        if (e.id == id) return true;
      }
      return false;
    }
  };
  std::shared_ptr<Slots> slots_;
};
