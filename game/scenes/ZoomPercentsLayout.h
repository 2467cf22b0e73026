#pragma once

class Transform;
class ZoomPercents;

// The two zoom-percentage labels, each moved onto the lower-right corner of its picture when a
// level loads; hidden until the pictures are zoomed in.
class ZoomPercentsLayout {
 public:
  static ZoomPercents* Build(Transform* parent);
};
