#pragma once

#include <string_view>
#include <vector>

#include "tools/levelgen/ObjectKind.h"

namespace levelgen {

// Every object kind the generator can draw, found by name.
class ObjectCatalogue {
 public:
  static const ObjectCatalogue& Instance();

  // -1 when no kind has that name.
  int Find(std::string_view name) const;
  const ObjectKind& Kind(int id) const { return kinds_[static_cast<std::size_t>(id)]; }
  int Size() const { return static_cast<int>(kinds_.size()); }

 private:
  ObjectCatalogue();
  std::vector<ObjectKind> kinds_;
};

}  // namespace levelgen
