#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

class RectTransform;

// The root of an interface tree, drawn over the scene in screen space. A root canvas drives its
// own rectangle: it covers the screen, scaled by the CanvasScaler on the same object. A canvas
// that is a root, or overrides sorting, forms a layer of its own: layers are drawn and hit in
// sortingOrder (higher on top; equal orders by hierarchy order), and within a layer, later
// siblings lie above earlier ones and children above their parents.
class Canvas : public Component {
 public:
  int sortingOrder = 0;
  bool overrideSorting = false;

  RectTransform* rectTransform() const;
  bool isRootCanvas() const;
  Canvas* rootCanvas() const;
  // The nearest enabled canvas above this one, or null.
  Canvas* parentCanvas() const;
  bool formsLayer() const { return overrideSorting || isRootCanvas(); }
  // The sorting order of the layer this canvas is drawn in.
  int layerSortingOrder() const;
  float scaleFactor() const;
  // The screen pixels the canvas covers.
  Rect pixelRect() const;

  static const std::vector<Canvas*>& ActiveCanvases();
  // Fits every root canvas to the current screen; a no-op for canvases that already fit.
  static void SyncRootCanvases();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void FitToScreen();
};
