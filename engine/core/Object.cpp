#include "engine/core/Object.h"

namespace {
uint64_t nextObjectId = 1;
}

Object::Object() : id_(nextObjectId++), control_(std::make_shared<ObjectControl>()) {
  control_->object = this;
}

Object::~Object() { control_->object = nullptr; }
