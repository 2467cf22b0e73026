#pragma once

class Component;
class ILayoutController;
class RectTransform;

// Runs layout passes. A change to an element marks the outermost layout group above it (or its
// own controller) for a rebuild at frame stage 5; nothing is laid out while nothing changed.
class LayoutRebuilder {
 public:
  static void MarkLayoutForRebuild(RectTransform* rect);
  // Lays out the subtree now: every layout group and size fitter in it, both axes.
  static void ForceRebuildLayoutImmediate(RectTransform* layoutRoot);
  // Frame stage 5: notices changed inputs, then rebuilds what was marked, parents first.
  static void RebuildDirty();

  // Controllers list themselves while enabled so that their inputs are checked every frame.
  static void Register(Component* owner, ILayoutController* controller);
  static void Unregister(Component* owner);
  static void Reset();
};
