#pragma once
#include <filesystem>
#include <optional>

#include "engine/core/Prefab.h"

// Level templates built from level files ("Level 0007.json" and its pictures in "Level 0007/").
// A template's tree:
//   "Level 0007"              DifferencesLevel, LevelTimer, UIZoomImage (Tutorial on level 1)
//     "Up Scroll View"        root child 0: the upper viewport, clipping its content
//       "Up Content"          what the zoom scales: the picture and everything placed on it
//         "Up Image"          the picture
//         "Up Differences"    "Up Difference [i] - Used+" ...: one DifferenceTrigger per pair,
//                             with its patch "Image" and its "Center Transform"
//         "Up Circles"
//     "Down Scroll View"      root child 1, the same for the lower copy
class LevelTemplate {
 public:
  // Makes the built-in levels under "Levels/" loadable as templates by resource path.
  static void Register();
  // The template of a level file; none, with the reason logged, when the file is missing, cannot
  // be read or breaks what play relies on.
  static std::optional<Prefab> Load(const std::filesystem::path& levelJson, int levelId);
};
