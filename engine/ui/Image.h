#pragma once
#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Sprite.h"

// A sprite (or a plain colour when it has none) drawn in its rectangle. A filled image shows only
// fillAmount of itself, cut as fillMethod says from fillOrigin.
class Image : public Graphic, public ILayoutElement {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  // A new sprite may change the size a layout gives the image, so the layout is marked.
  void SetSprite(std::shared_ptr<Sprite> sprite);

  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  // For Horizontal 0 is left and 1 right; for Vertical 0 is bottom and 1 top; for the radial
  // methods the corner or edge the cut starts from, counted as the renderer counts them.
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;

  float fillAmount() const { return fillAmount_; }
  // Clamped to 0..1.
  void SetFillAmount(float value);

  // Sizes the rectangle to the sprite's pixels (anchors collapsed to anchorMin).
  void SetNativeSize();
  // Canvas pixels per sprite pixel as the sprite and the canvas's scaler define them.
  float pixelsPerUnit() const;
  // Where the sprite is drawn in local space: the rectangle, narrowed to the sprite's aspect
  // ratio (about the pivot) when preserveAspect is set on a simple or filled image.
  Rect DrawingRect() const;

  float minSize(int) const override { return 0; }
  float preferredSize(int axis) const override;
  float flexibleSize(int) const override { return -1; }

 private:
  std::shared_ptr<Sprite> sprite_;
  float fillAmount_ = 1;
};
