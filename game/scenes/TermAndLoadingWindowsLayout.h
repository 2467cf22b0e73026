#pragma once

class LoadingWindow;
class TermWindow;
class Transform;

// The terms window (title, text, accept button, privacy and terms links) and the loading window
// (its caption over a fill bar), both hidden until shown.
namespace TermAndLoadingWindowsLayout {
TermWindow* BuildTermWindow(Transform* canvas);
LoadingWindow* BuildLoadingWindow(Transform* canvas);
}  // namespace TermAndLoadingWindowsLayout
