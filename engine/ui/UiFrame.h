#pragma once

class Backend;

// The interface's share of a frame, called by Engine::Step.
namespace UiFrame {
// Stage 2: input is sampled, root canvases follow the screen, pointer events are sent.
void InputStage(Backend& backend);
// Stage 5, before drawing: root canvases follow the screen, marked layouts are rebuilt.
void LayoutStage();
// Engine shutdown: forgets pointers, input and pending layouts.
void Reset();
}  // namespace UiFrame
