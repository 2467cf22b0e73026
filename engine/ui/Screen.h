#pragma once
#include "engine/ui/Rect.h"

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

// The display the game draws on, in pixels from the lower-left corner. The backend keeps it
// current; tests set it. A new resolution makes the whole screen the safe area until told
// otherwise, and root canvases follow every change at once.
class Screen {
 public:
  static int width();
  static int height();
  static Rect safeArea();
  static ScreenOrientation orientation();
  static float dpi();

  static void SetResolution(int width, int height);
  static void SetSafeArea(Rect area);
  static void SetOrientation(ScreenOrientation orientation);
  static void SetDpi(float dpi);
  // 1080 x 1920 portrait at 160 dpi, all of it safe.
  static void Reset();
};
