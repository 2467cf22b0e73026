#pragma once

#include <optional>
#include <vector>

#include "game/gameplay/file/LevelFile.h"
#include "tools/levelgen/Random.h"
#include "tools/levelgen/Scene.h"

namespace levelgen {

// The ways one object may differ between the two copies.
enum class Edit { kRemove, kRecolour, kMove, kResize, kMirror, kAdd, kSwap };

const char* EditName(Edit edit);

struct PlannedDifference {
  Edit edit = Edit::kRemove;
  int object = 0;
  // The patch: both looks of the object with a margin, never smaller than a fair tap region.
  levelfile::PixelRect region;
  levelfile::PixelPoint center;
  bool onUpper = false;
};

// The picture as the player sees it on one copy (`base`) and the scene the patches are cut from
// (`edited`, every difference applied). Objects keep their index in both; an added object is
// hidden in `base`.
struct DifferencePlan {
  Scene base;
  Scene edited;
  std::vector<PlannedDifference> differences;
};

struct PlanRules {
  int count = 10;
  // The tutorial level: big objects, bold edits.
  bool easy = false;
};

// Fewer changed pixels than this and a difference is too hard to spot at 100 % zoom.
int RequiredVisiblePixels(bool easy);

// Picks `rules.count` edits of distinct objects whose patches do not touch and that each change
// the picture visibly; none when the scene does not hold enough room for them.
std::optional<DifferencePlan> PlanDifferences(const Scene& scene, const PlanRules& rules,
                                              Random& rng);

}  // namespace levelgen
