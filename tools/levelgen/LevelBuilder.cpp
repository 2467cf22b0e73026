/*
 * Builds one level from its spec and writes it as a JSON file with a folder of PNG images. Each
 * attempt composes a scene, plans the differences, renders both full pictures and checks them
 * against the patches; the first attempt to pass is written and ends the loop. Problems with a
 * scene lead to another attempt, while an unknown theme or a failed write is reported at once.
 */
#include "tools/levelgen/LevelBuilder.h"

#include <fstream>

#include "game/gameplay/file/DifferenceVisibility.h"
#include "game/gameplay/file/LevelFile.h"
#include "tools/levelgen/Renderer.h"
#include "tools/levelgen/SceneComposer.h"
#include "tools/levelgen/Theme.h"

namespace levelgen {

namespace {

namespace fs = std::filesystem;
using levelfile::PixelRect;

constexpr int kAttempts = 16;

// An easy level ignores its difference count. The larger threshold must be tested first, or 15 and
// above would fall into the row for 12 to 14.
Density DensityFor(const LevelSpec& spec) {
  if (spec.easy) return {0.68, 1.3};
  if (spec.differences >= 15) return {1.22, 0.92};
  if (spec.differences >= 12) return {1.1, 0.96};
  return {1.0, 1.0};
}

int VisibleObjects(const Scene& scene) {
  int count = 0;
  for (const SceneObject& object : scene.objects) count += object.hidden ? 0 : 1;
  return count;
}

// The patches must hold every changed pixel, and each must change enough of its own.
std::string CheckPlan(const DifferencePlan& plan, const Surface& picture, const Surface& edited,
                      bool easy) {
  const levelfile::PixelView a = picture.Pixels(), b = edited.Pixels();
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      // Any difference at all counts here, however faint, since a changed pixel outside the
      // patches would be missing from the finished level.
      if (a.At(x, y) == b.At(x, y)) continue;
      bool covered = false;
      for (const PlannedDifference& d : plan.differences) {
        covered = covered || d.region.Contains({x, y, 1, 1});
      }
      if (!covered)
        return "a change at " + std::to_string(x) + "," + std::to_string(y) +
               " lies outside every patch";
    }
  }
  for (std::size_t i = 0; i < plan.differences.size(); ++i) {
    const PixelRect& r = plan.differences[i].region;
    // Planner measured each edit as it was accepted; this counts again on the final pictures, with
    // all edits in place.
    const int changed = levelfile::CountVisiblyChanged(a.Crop(r.x, r.y, r.width, r.height),
                                                       b.Crop(r.x, r.y, r.width, r.height));
    if (changed < RequiredVisiblePixels(easy)) {
      return "difference " + std::to_string(i) + " changes only " + std::to_string(changed) +
             " pixels";
    }
  }
  return {};
}

// Returns an empty string on success. The asset folder is emptied first, so patches from an
// earlier build do not linger, and the JSON is written last, after the images it names.
std::string Write(const LevelSpec& spec, const DifferencePlan& plan, const Surface& picture,
                  const Surface& edited, const fs::path& folder) {
  const std::string key = levelfile::LevelKey(spec.id);
  const fs::path json = folder / (key + ".json");
  const fs::path assets = levelfile::AssetFolder(json);
  std::error_code ec;
  fs::remove_all(assets, ec);
  fs::create_directories(assets, ec);
  if (ec) return "cannot create " + assets.string() + ": " + ec.message();
  levelfile::LevelFile file;
  file.picture = "picture.png";
  if (!picture.WritePng((assets / file.picture).c_str()))
    return "cannot write " + (assets / file.picture).string();
  for (std::size_t i = 0; i < plan.differences.size(); ++i) {
    const PlannedDifference& d = plan.differences[i];
    const int index = static_cast<int>(i);
    // Both copies get a trigger for every difference, but only one of them carries the patch.
    // Difference 3 on the upper copy is stored as patch_up_03.png.
    levelfile::Trigger upper{index, d.region, std::nullopt, d.center, {}};
    levelfile::Trigger lower = upper;
    char name[32];
    std::snprintf(name, sizeof name, "patch_%s_%02d.png", d.onUpper ? "up" : "down", index);
    (d.onUpper ? upper : lower).patch = levelfile::Patch{name, d.region};
    if (!edited.Crop(d.region).WritePng((assets / name).c_str()))
      return "cannot write " + (assets / name).string();
    file.upTriggers.push_back(upper);
    file.downTriggers.push_back(lower);
  }
  std::ofstream out(json, std::ios::binary | std::ios::trunc);
  out << file.ToJson();
  if (!out) return "cannot write " + json.string();
  return {};
}

}  // namespace

LevelReport BuildLevel(const LevelSpec& spec, const fs::path& folder) {
  LevelReport report;
  const int theme = FindTheme(spec.theme);
  if (theme < 0) {
    report.error = "unknown theme \"" + spec.theme + "\"";
    return report;
  }
  Random rng(spec.seed);
  std::string lastProblem = "the scenes had too few objects";
  const PixelRect whole{0, 0, levelfile::kPictureWidth, levelfile::kPictureHeight};
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    // Each attempt has its own generator, so the number of draws a failed one made does not shift
    // the next.
    Random attemptRng = rng.Fork(static_cast<std::uint64_t>(attempt));
    const Scene scene = ComposeScene(theme, DensityFor(spec), attemptRng);
    if (VisibleObjects(scene) < kMinObjects) continue;
    const auto plan = PlanDifferences(scene, {spec.differences, spec.easy}, attemptRng);
    if (!plan) {
      lastProblem = "no room for " + std::to_string(spec.differences) + " fair differences";
      continue;
    }
    const Surface picture = RenderScene(plan->base, whole);
    const Surface edited = RenderScene(plan->edited, whole);
    // An empty text means the plan passed; otherwise it is kept for the final report in case this
    // was the last attempt.
    lastProblem = CheckPlan(*plan, picture, edited, spec.easy);
    if (!lastProblem.empty()) continue;
    report.error = Write(spec, *plan, picture, edited, folder);
    // Counted in base, so removed objects are included and added ones, hidden there, are not.
    report.objects = VisibleObjects(plan->base);
    for (const PlannedDifference& d : plan->differences) report.edits.push_back(d.edit);
    return report;
  }
  report.error = "gave up after " + std::to_string(kAttempts) + " scenes: " + lastProblem;
  return report;
}

}  // namespace levelgen
