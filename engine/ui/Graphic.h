#pragma once
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/ui/Material.h"
#include "engine/ui/Vector4.h"

class Canvas;
class RectTransform;

// Something drawn in an interface rectangle. A graphic with raycastTarget takes pointer presses
// in its rectangle, shrunk by raycastPadding (left, bottom, right, top; negative values grow it).
class Graphic : public Component {
 public:
  Color color = Color::white();
  bool raycastTarget = true;
  Vector4 raycastPadding;
  // Null draws with Material::defaultUI().
  std::shared_ptr<Material> material;
  // Set by a selectable whose state colours this graphic.
  Color tint = Color::white();

  RectTransform* rectTransform() const;
  Canvas* canvas() const;
  // The material the renderer uses: the own one, or the default.
  virtual std::shared_ptr<Material> materialForRendering() const;
  // Whether a point in the graphic's local space (pivot at the origin) lies on the graphic.
  virtual bool Raycast(Vector2 localPoint) const;
  // colour x tint, with alpha multiplied by the enclosing canvas groups.
  Color ColorForRendering() const;
};
