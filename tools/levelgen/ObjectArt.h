#pragma once

#include <vector>

#include "tools/levelgen/ObjectKind.h"

namespace levelgen {

// The object kinds, one family per file.
namespace art {
std::vector<ObjectKind> SkyKinds();
std::vector<ObjectKind> PlantKinds();
std::vector<ObjectKind> AnimalKinds();
std::vector<ObjectKind> SeaKinds();
std::vector<ObjectKind> FoodKinds();
std::vector<ObjectKind> HomeKinds();
std::vector<ObjectKind> TownKinds();
std::vector<ObjectKind> OutdoorKinds();
}  // namespace art

}  // namespace levelgen
