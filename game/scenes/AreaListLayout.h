#pragma once

class AreaListHandler;
class MetaController;
class Transform;

// The area list, hidden: a panel with a scrolling column of area cards (the card and divider
// templates copied in by the handler) and its close button, and the preview of a finished area
// over it, also hidden.
class AreaListLayout {
 public:
  static AreaListHandler* Build(Transform* window);
};
