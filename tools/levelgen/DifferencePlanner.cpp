/*
 * Turns one composed scene into a pair that differs by a set number of visible edits. Planner
 * walks a shuffled list of edits, proposes a change for each, and accepts it only if its patch
 * keeps clear of earlier ones and enough pixels differ when both scenes are rendered. Proposals
 * are copies, so a refused one leaves the plan as it was, though its random draws are spent. Both
 * object lists grow together, which keeps an index valid in either. Once all edits are in, the
 * patches are shared out between the two copies.
 */
#include "tools/levelgen/DifferencePlanner.h"

#include <algorithm>
#include <cmath>

#include "game/gameplay/file/LevelValidator.h"
#include "tools/levelgen/ObjectCatalogue.h"
#include "tools/levelgen/Placement.h"
#include "tools/levelgen/Renderer.h"
#include "tools/levelgen/Theme.h"

namespace levelgen {

namespace {

using levelfile::PixelRect;

// Anti-aliased edges reach a pixel beyond the ink; the margin keeps them inside the patch.
constexpr int kRegionMargin = 8;
// Patches keep apart, so two differences never read as one.
constexpr int kRegionGap = 12;
// On the scale of Colour::Distance, where pure black to pure white is about 441.
constexpr double kMinRecolourDistance = 100;
constexpr int kTriesPerEdit = 40;

// One proposed edit: the object before (none when it is added) and after.
struct Candidate {
  Edit edit;
  // Stays -1 for an added object, which gets its index only when Accept appends it.
  int object = -1;
  std::optional<SceneObject> before;
  SceneObject after;
};

const ObjectKind& KindOf(const SceneObject& object) {
  return ObjectCatalogue::Instance().Kind(object.kind);
}

const Zone& ZoneOf(const Scene& scene, const SceneObject& object) {
  return Themes()[static_cast<std::size_t>(scene.theme)]
      .zones[static_cast<std::size_t>(object.zone)];
}

// Rounds the ink outwards, adds the margin, then widens each axis to minSize and pushes it back
// into the picture. Ink from 10.4 to 40.2 with minSize 100 gives 2 to 49, grows by 53 to -24 to
// 76, and is shifted to 0 to 100.
PixelRect RegionAround(const InkBox& ink, int minSize) {
  int left = static_cast<int>(std::floor(ink.left)) - kRegionMargin;
  int top = static_cast<int>(std::floor(ink.top)) - kRegionMargin;
  int right = static_cast<int>(std::ceil(ink.right)) + kRegionMargin;
  int bottom = static_cast<int>(std::ceil(ink.bottom)) + kRegionMargin;
  auto grow = [minSize](int& low, int& high, int limit) {
    if (high - low < minSize) {
      const int missing = minSize - (high - low);
      low -= missing / 2;
      high += missing - missing / 2;
    }
    // Shifting rather than cutting keeps the minimum size at the picture's edge. The far end must
    // move first, while low still holds the overshoot.
    if (low < 0) high -= low, low = 0;
    if (high > limit) low -= high - limit, high = limit;
    // Only matters for a span longer than the picture, where the shift from the far edge leaves
    // low negative.
    low = std::max(low, 0);
  };
  grow(left, right, levelfile::kPictureWidth);
  grow(top, bottom, levelfile::kPictureHeight);
  return {left, top, right - left, bottom - top};
}

PixelRect Inflate(const PixelRect& rect, int by) {
  return {rect.x - by, rect.y - by, rect.width + 2 * by, rect.height + 2 * by};
}

class Planner {
 public:
  Planner(const Scene& scene, const PlanRules& rules, Random& rng) : rules_(rules), rng_(rng) {
    plan_.base = scene;
    plan_.edited = scene;
  }

  // An edit that cannot be placed is replaced by the first fallback that can, so the count holds
  // even if the mix of kinds does not. Mirroring is no fallback, as it works only on asymmetric
  // kinds. If nothing fits, the whole plan is dropped.
  std::optional<DifferencePlan> Run() {
    for (Edit edit : EditSequence()) {
      if (!TryEdit(edit)) {
        bool placed = false;
        for (Edit fallback : {Edit::kRecolour, Edit::kRemove, Edit::kSwap, Edit::kAdd,
                              Edit::kResize, Edit::kMove}) {
          if (fallback != edit && TryEdit(fallback)) {
            placed = true;
            break;
          }
        }
        if (!placed) return std::nullopt;
      }
    }
    AssignSides();
    // plan_ is a member, so a plain return would copy both scenes. The move empties it, so a
    // Planner serves for one run.
    return std::move(plan_);
  }

 private:
  // Every kind of edit on an ordinary level, then a varied rest, in a random order.
  std::vector<Edit> EditSequence() {
    std::vector<Edit> edits;
    if (rules_.easy) {
      edits = {Edit::kRemove, Edit::kRecolour, Edit::kAdd,   Edit::kSwap,
               Edit::kResize, Edit::kRecolour, Edit::kRemove};
      edits.resize(static_cast<std::size_t>(std::min<int>(rules_.count, 7)));
      while (static_cast<int>(edits.size()) < rules_.count) edits.push_back(Edit::kRecolour);
    } else {
      edits = {Edit::kRemove, Edit::kRecolour, Edit::kMove, Edit::kResize,
               Edit::kMirror, Edit::kAdd,      Edit::kSwap};
      const std::vector<Edit> more = {Edit::kRemove, Edit::kRecolour, Edit::kRecolour,
                                      Edit::kMove,   Edit::kResize,   Edit::kAdd,
                                      Edit::kSwap,   Edit::kMirror};
      while (static_cast<int>(edits.size()) < rules_.count) edits.push_back(rng_.Pick(more));
      // Cuts the list when fewer than seven are asked for. This happens before the shuffle, so the
      // last kinds drop out first: a count of 5 leaves out adding and swapping.
      edits.resize(static_cast<std::size_t>(rules_.count));
    }
    rng_.Shuffle(edits);
    return edits;
  }

  // Each attempt draws a fresh object and fresh parameters, so a refusal by Propose or Accept just
  // costs one of the tries.
  bool TryEdit(Edit edit) {
    for (int attempt = 0; attempt < kTriesPerEdit; ++attempt) {
      std::optional<Candidate> candidate = Propose(edit);
      if (candidate && Accept(*candidate)) return true;
    }
    return false;
  }

  double MinObjectSize() const { return rules_.easy ? 95 : 55; }

  // A visible, not yet edited object large enough to be edited fairly.
  std::optional<int> PickObject() {
    std::vector<int> choices;
    for (std::size_t i = 0; i < plan_.base.objects.size(); ++i) {
      const SceneObject& object = plan_.base.objects[i];
      if (object.hidden ||
          std::find(edited_.begin(), edited_.end(), static_cast<int>(i)) != edited_.end()) {
        continue;
      }
      // Narrow objects are allowed down to 60 % of the minimum: on an ordinary level the size must
      // reach 55 but the width only 33.
      if (std::min(object.size, object.Width()) < MinObjectSize() * 0.6 ||
          object.size < MinObjectSize())
        continue;
      choices.push_back(static_cast<int>(i));
    }
    if (choices.empty()) return std::nullopt;
    return rng_.Pick(choices);
  }

  // Earlier edits make the scenes differ, so a spot free in one may be taken in the other. The
  // object's own index is passed as ignore so that its old place does not block it.
  bool FreeInBoth(const SceneObject& object, int ignore) const {
    return placement::IsFree(plan_.base, object, ignore) &&
           placement::IsFree(plan_.edited, object, ignore);
  }

  std::optional<Candidate> Propose(Edit edit) {
    if (edit == Edit::kAdd) return ProposeAdd();
    const std::optional<int> index = PickObject();
    if (!index) return std::nullopt;
    const SceneObject& before = plan_.base.objects[static_cast<std::size_t>(*index)];
    // Both looks start as copies of the object in base; the cases below change only `after`, and
    // the plan itself is untouched until Accept.
    Candidate candidate{edit, *index, before, before};
    SceneObject& after = candidate.after;
    const ObjectKind& kind = KindOf(before);
    switch (edit) {
      case Edit::kRemove:
        after.hidden = true;
        return candidate;
      case Edit::kRecolour:
        return Recolour(kind, after) ? std::optional(candidate) : std::nullopt;
      case Edit::kMirror:
        if (!kind.asymmetric) return std::nullopt;
        after.mirrored = !before.mirrored;
        return candidate;
      case Edit::kMove:
        return Move(*index, after) ? std::optional(candidate) : std::nullopt;
      case Edit::kResize: {
        // Neither range comes near 1, so the change in size stays noticeable: on an ordinary level
        // a size of 100 becomes 130 to 145, or 62 to 72.
        const bool grow = rng_.Chance(0.5);
        const double factor = rules_.easy
                                  ? (grow ? rng_.Uniform(1.5, 1.6) : rng_.Uniform(0.5, 0.55))
                                  : (grow ? rng_.Uniform(1.3, 1.45) : rng_.Uniform(0.62, 0.72));
        after.size = before.size * factor;
        return FreeInBoth(after, *index) ? std::optional(candidate) : std::nullopt;
      }
      case Edit::kSwap:
        return Swap(*index, after) ? std::optional(candidate) : std::nullopt;
      case Edit::kAdd:
        break;
    }
    return std::nullopt;
  }

  // Tries the main colour first and turns to the accent only when no main colour of the kind is
  // far enough from the present one. Writes straight into `after` through the reference, and
  // returns false if neither has an option.
  bool Recolour(const ObjectKind& kind, SceneObject& after) {
    for (bool accent : {false, true}) {
      Colour& current = accent ? after.look.accent : after.look.main;
      std::vector<std::uint32_t> options;
      for (std::uint32_t hex : accent ? kind.accents : kind.colours) {
        if (Colour::Hex(hex).Distance(current) >= kMinRecolourDistance) options.push_back(hex);
      }
      if (!options.empty()) {
        current = Colour::Hex(rng_.Pick(options));
        return true;
      }
    }
    return false;
  }

  bool Move(int index, SceneObject& after) {
    const SceneObject& before = plan_.base.objects[static_cast<std::size_t>(index)];
    const Zone& zone = ZoneOf(plan_.base, before);
    // The shift follows the larger dimension but stays within 45 to 130: 100 gives 55 to 90, while
    // 60 would give 33 to 54 and is raised to at least 45.
    const double reach =
        std::clamp(std::max(before.Width(), before.size) * rng_.Uniform(0.55, 0.9), 45.0, 130.0);
    // Only floating zones without rows allow a move in any direction. Elsewhere the object slides
    // sideways and keeps its y.
    if (zone.floating && zone.rows.empty()) {
      const double angle = rng_.Uniform(0, 2 * 3.14159265358979);
      after.x = before.x + reach * std::cos(angle);
      after.y = before.y + reach * std::sin(angle);
    } else {
      after.x = before.x + (rng_.Chance(0.5) ? reach : -reach);
    }
    return placement::InsideZone(zone, after.x, after.y) && FreeInBoth(after, index);
  }

  bool Swap(int index, SceneObject& after) {
    const SceneObject& before = plan_.base.objects[static_cast<std::size_t>(index)];
    const Zone& zone = ZoneOf(plan_.base, before);
    const double aspect = KindOf(before).aspect;
    std::vector<int> options;
    for (int kind : zone.kinds) {
      const ObjectKind& other = ObjectCatalogue::Instance().Kind(kind);
      // A similar aspect lets the new kind take over the old position and size: in place of an
      // aspect of 1.0, only kinds between 0.6 and 1.6 qualify. Kinds marked single are left out,
      // as they are in ProposeAdd.
      if (kind != before.kind && other.aspect > aspect * 0.6 && other.aspect < aspect * 1.6 &&
          !other.single) {
        options.push_back(kind);
      }
    }
    if (options.empty()) return false;
    after.kind = rng_.Pick(options);
    after.look = placement::RandomLook(ObjectCatalogue::Instance().Kind(after.kind), rng_);
    after.mirrored = ObjectCatalogue::Instance().Kind(after.kind).asymmetric && rng_.Chance(0.5);
    return FreeInBoth(after, index);
  }

  std::optional<Candidate> ProposeAdd() {
    const auto& zones = Themes()[static_cast<std::size_t>(plan_.base.theme)].zones;
    // Lists each zone as often as its count, so counts of 3 and 1 give 0, 0, 0, 1 and the first
    // zone is drawn three times in four.
    std::vector<int> weighted;
    for (std::size_t z = 0; z < zones.size(); ++z) {
      for (int i = 0; i < zones[z].count; ++i) weighted.push_back(static_cast<int>(z));
    }
    const int zone = rng_.Pick(weighted);
    const int kind = rng_.Pick(zones[static_cast<std::size_t>(zone)].kinds);
    if (ObjectCatalogue::Instance().Kind(kind).single) return std::nullopt;
    const double scale = rules_.easy ? 1.25 : 1.0;
    auto object = placement::PlaceObject({&plan_.base, &plan_.edited}, plan_.base.theme, zone, kind,
                                         scale, rng_);
    if (!object || object->size < MinObjectSize()) return std::nullopt;
    return Candidate{Edit::kAdd, -1, std::nullopt, *object};
  }

  bool Accept(const Candidate& candidate) {
    // Joins the ink of both looks, so one patch covers a moved object's old and new places.
    const InkBox ink = (candidate.before ? MeasureInk(*candidate.before) : InkBox{})
                           .Union(MeasureInk(candidate.after));
    if (ink.empty) return false;
    const PixelRect region = RegionAround(ink, rules_.easy ? 100 : levelfile::kMinRegionSize);
    for (const PlannedDifference& other : plan_.differences) {
      if (Inflate(region, kRegionGap).Intersects(other.region)) return false;
    }
    // Works on copies, so the visibility check below can still refuse the edit without anything to
    // undo.
    Scene base = plan_.base, edited = plan_.edited;
    int index = candidate.object;
    if (index < 0) {
      // The hidden twin in base keeps both lists the same length, so one index means the same
      // object in each.
      SceneObject absent = candidate.after;
      absent.hidden = true;
      base.objects.push_back(absent);
      edited.objects.push_back(candidate.after);
      index = static_cast<int>(base.objects.size()) - 1;
    } else {
      edited.objects[static_cast<std::size_t>(index)] = candidate.after;
    }
    // Renders the scenes rather than the object alone, so what counts is the change that shows in
    // the finished picture.
    const Surface before = RenderScene(base, region);
    const Surface after = RenderScene(edited, region);
    if (levelfile::CountVisiblyChanged(before.Pixels(), after.Pixels()) <
        RequiredVisiblePixels(rules_.easy)) {
      return false;
    }
    plan_.base = std::move(base);
    plan_.edited = std::move(edited);
    edited_.push_back(index);
    // The centre comes from the ink, not the patch, which may have been shifted at the picture's
    // edge.
    const int cx = static_cast<int>(std::lround((ink.left + ink.right) / 2));
    const int cy = static_cast<int>(std::lround((ink.top + ink.bottom) / 2));
    plan_.differences.push_back({candidate.edit,
                                 index,
                                 region,
                                 {std::clamp(cx, region.x, region.x + region.width),
                                  std::clamp(cy, region.y, region.y + region.height)},
                                 false});
    return true;
  }

  // About half the patches go on each copy, so the player searches both.
  void AssignSides() {
    // Alternates 0 and 1 before shuffling, so the split is even to within one: five differences
    // put three on the upper copy.
    std::vector<int> sides;
    for (std::size_t i = 0; i < plan_.differences.size(); ++i) sides.push_back(i % 2);
    rng_.Shuffle(sides);
    for (std::size_t i = 0; i < sides.size(); ++i) plan_.differences[i].onUpper = sides[i] == 0;
  }

  PlanRules rules_;
  // The caller's stream, held by reference: it must outlive the planner, and planning advances it.
  Random& rng_;
  DifferencePlan plan_;
  // Indices of objects already changed; PickObject skips them so that no object carries two edits.
  std::vector<int> edited_;
};

}  // namespace

const char* EditName(Edit edit) {
  switch (edit) {
    case Edit::kRemove:
      return "removed";
    case Edit::kRecolour:
      return "recoloured";
    case Edit::kMove:
      return "moved";
    case Edit::kResize:
      return "resized";
    case Edit::kMirror:
      return "mirrored";
    case Edit::kAdd:
      return "added";
    case Edit::kSwap:
      return "swapped";
  }
  return "?";
}

// Shared by Accept and the level builder's final check, so both judge a difference by the same
// limit.
int RequiredVisiblePixels(bool easy) { return easy ? 2500 : 2 * levelfile::kMinVisiblePixels; }

std::optional<DifferencePlan> PlanDifferences(const Scene& scene, const PlanRules& rules,
                                              Random& rng) {
  return Planner(scene, rules, rng).Run();
}

}  // namespace levelgen
