/*
 * Fixes the order of interface work: root canvases are synced before pointer events are processed,
 * and again before marked layouts are rebuilt.
 */
#include "engine/ui/UiFrame.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutRebuilder.h"

void UiFrame::InputStage(Backend& backend) {
  Input::Sample(backend);
  Canvas::SyncRootCanvases();
  EventSystem::Process();
}

void UiFrame::LayoutStage() {
  Canvas::SyncRootCanvases();
  LayoutRebuilder::RebuildDirty();
}

void UiFrame::Reset() {
  Input::Reset();
  EventSystem::Reset();
  LayoutRebuilder::Reset();
}
