#include "engine/core/Object.h"

#include <atomic>

namespace {
// Assets (sprites of a level read in the background) are also made on worker threads.
std::atomic<uint64_t> nextObjectId = 1;
}  // namespace

Object::Object() : id_(nextObjectId++), control_(std::make_shared<ObjectControl>()) {
  control_->object = this;
}

Object::~Object() { control_->object = nullptr; }
