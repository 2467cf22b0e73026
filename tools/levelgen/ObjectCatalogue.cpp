/*
 * Joins the object kinds of the art families into one shared list, built on first use, and finds
 * them by name. A kind's id is its index there, so reordering the families changes ids.
 */
#include "tools/levelgen/ObjectCatalogue.h"

#include "tools/levelgen/ObjectArt.h"

namespace levelgen {

const ObjectCatalogue& ObjectCatalogue::Instance() {
  static const ObjectCatalogue catalogue;
  return catalogue;
}

ObjectCatalogue::ObjectCatalogue() {
  for (auto family : {art::SkyKinds, art::PlantKinds, art::AnimalKinds, art::SeaKinds,
                      art::FoodKinds, art::HomeKinds, art::TownKinds, art::OutdoorKinds}) {
    for (ObjectKind& kind : family()) kinds_.push_back(std::move(kind));
  }
}

// Names are compared exactly; the first match wins.
int ObjectCatalogue::Find(std::string_view name) const {
  for (int i = 0; i < Size(); ++i) {
    if (kinds_[static_cast<std::size_t>(i)].name == name) return i;
  }
  return -1;
}

}  // namespace levelgen
