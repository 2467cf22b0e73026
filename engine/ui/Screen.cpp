/*
 * Holds the display's size, safe area, orientation and density in one shared state, created on
 * first use. SetResolution and Reset store the new values before they sync the root canvases, so
 * that the sync sees them. The other setters only store their value.
 */
#include "engine/ui/Screen.h"

#include "engine/ui/Canvas.h"

namespace {
constexpr int kDefaultWidth = 1080;
constexpr int kDefaultHeight = 1920;
constexpr float kDefaultDpi = 160;

struct ScreenState {
  int width = kDefaultWidth;
  int height = kDefaultHeight;
  Rect safeArea{0, 0, kDefaultWidth, kDefaultHeight};
  ScreenOrientation orientation = ScreenOrientation::Portrait;
  float dpi = kDefaultDpi;
};

ScreenState& S() {
  static ScreenState state;
  return state;
}
}  // namespace

int Screen::width() { return S().width; }
int Screen::height() { return S().height; }
Rect Screen::safeArea() { return S().safeArea; }
ScreenOrientation Screen::orientation() { return S().orientation; }
float Screen::dpi() { return S().dpi; }

void Screen::SetResolution(int width, int height) {
  S().width = width;
  S().height = height;
  // Replaces an earlier safe area, so SetSafeArea has to come after SetResolution to have a
  // lasting effect.
  S().safeArea = Rect(0, 0, static_cast<float>(width), static_cast<float>(height));
  Canvas::SyncRootCanvases();
}

void Screen::SetSafeArea(Rect area) { S().safeArea = area; }
void Screen::SetOrientation(ScreenOrientation orientation) { S().orientation = orientation; }
void Screen::SetDpi(float dpi) { S().dpi = dpi; }

void Screen::Reset() {
  S() = ScreenState{};
  Canvas::SyncRootCanvases();
}
