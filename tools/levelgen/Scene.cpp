/*
 * Derives an object's width from its height and its kind's aspect.
 */
#include "tools/levelgen/Scene.h"

#include "tools/levelgen/ObjectCatalogue.h"

namespace levelgen {

double SceneObject::Width() const { return ObjectCatalogue::Instance().Kind(kind).aspect * size; }

}  // namespace levelgen
