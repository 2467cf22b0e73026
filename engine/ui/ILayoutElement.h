#pragma once

// A component that tells layout groups how large its element wants to be along an axis
// (0 horizontal, 1 vertical). A negative value means "no opinion". Among the elements of one
// object, those of the highest priority decide, and of those the largest value wins.
class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  virtual float minSize(int axis) const = 0;
  virtual float preferredSize(int axis) const = 0;
  virtual float flexibleSize(int axis) const = 0;
  virtual int layoutPriority() const { return 0; }
};

// A component that sets rectangles during a layout pass: its children's (a group) or its own
// (a self controller such as a size fitter). Each axis is calculated bottom-up and then set
// top-down, the horizontal axis first so that heights may depend on widths.
class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void CalculateLayoutInput(int /*axis*/) {}
  virtual void SetLayout(int axis) = 0;
  virtual bool controlsOwnRect() const { return false; }
  // A cheap digest of everything the layout depends on that is not reported by a setter; a change
  // between frames marks the layout for a rebuild.
  virtual unsigned long long LayoutInputsDigest() const = 0;
};
