/*
 * Fills a theme's zones in order, favouring kinds the picture shows least. For each zone
 * KindsForLevel narrows the kinds and ChooseKind picks among them; FillRows then lays objects
 * along fixed lines, or placement::PlaceObject looks for a spot. The used counts and the object
 * limit span all zones, so earlier zones affect what later ones can still get. Everything draws
 * from one Random, so an added or moved draw changes the rest of the scene.
 */
#include "tools/levelgen/SceneComposer.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "tools/levelgen/ObjectCatalogue.h"
#include "tools/levelgen/Placement.h"
#include "tools/levelgen/Theme.h"

namespace levelgen {

namespace {

constexpr int kMaxOfOneKind = 2;
constexpr int kMaxOfSignatureKind = 4;

// Each level uses only part of a zone's kinds, so levels of one theme differ in what they show,
// not only in where. A kind listed twice is the zone's signature (fish under water) and stays.
std::vector<int> KindsForLevel(const Zone& zone, Random& rng) {
  std::vector<int> distinct, signature;
  for (int kind : zone.kinds) {
    const auto listed = std::count(zone.kinds.begin(), zone.kinds.end(), kind);
    auto& into = listed > 1 ? signature : distinct;
    if (std::find(into.begin(), into.end(), kind) == into.end()) into.push_back(kind);
  }
  rng.Shuffle(distinct);
  // Three quarters of the ordinary kinds stay, rounded up, but at least three: of 10 kinds, 33 / 4
  // = 8. The min below stops resize from padding a shorter list with kind 0.
  const auto keep = std::max<std::size_t>(3, (distinct.size() * 3 + 3) / 4);
  distinct.resize(std::min(distinct.size(), keep));
  distinct.insert(distinct.end(), signature.begin(), signature.end());
  std::vector<int> kinds;
  // Filtering the zone's own list keeps the repeats, by which ChooseKind recognises a signature
  // kind and which give it several chances.
  for (int kind : zone.kinds) {
    if (std::find(distinct.begin(), distinct.end(), kind) != distinct.end()) kinds.push_back(kind);
  }
  return kinds;
}

// Prefers kinds the picture holds least of, so one scene shows many different things.
int ChooseKind(const std::vector<int>& kinds, const std::map<int, int>& used, Random& rng) {
  std::vector<double> weights;
  double total = 0;
  for (int kind : kinds) {
    const auto found = used.find(kind);
    const int count = found == used.end() ? 0 : found->second;
    const bool signature = std::count(kinds.begin(), kinds.end(), kind) > 1;
    const int cap = ObjectCatalogue::Instance().Kind(kind).single ? 1
                    : signature                                   ? kMaxOfSignatureKind
                                                                  : kMaxOfOneKind;
    const bool full = count >= cap;
    // Unused kinds weigh 1, then 1/4 and 1/9 as they repeat; a kind at its cap weighs 0.
    const double weight = full ? 0 : 1.0 / ((1 + count) * (1 + count));
    weights.push_back(weight);
    total += weight;
  }
  if (total <= 0) return -1;
  double pick = rng.Uniform(0, total);
  // With weights 1 and 0.25, a pick of 1.1 drops to 0.1 and then to -0.15, which selects the
  // second kind.
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    pick -= weights[i];
    if (pick < 0 && weights[i] > 0) return kinds[i];
  }
  return kinds.back();
}

// Shelves, tables and roads fill from left to right with uneven gaps, which packs them as
// densely as a real shelf; open zones take objects at random free spots.
void FillRows(Scene& scene, int zone, const std::vector<int>& kinds, int wanted,
              const Density& density, std::map<int, int>& used, Random& rng) {
  const Zone& area =
      Themes()[static_cast<std::size_t>(scene.theme)].zones[static_cast<std::size_t>(zone)];
  // Rounds up: 7 wanted on 3 rows gives 9 / 3 = 3 per row.
  const int perRow =
      (wanted + static_cast<int>(area.rows.size()) - 1) / static_cast<int>(area.rows.size());
  for (double row : area.rows) {
    double cursor = area.left + rng.Uniform(0, 40);
    for (int placed = 0; placed < perRow && static_cast<int>(scene.objects.size()) < kMaxObjects;) {
      const int kind = ChooseKind(kinds, used, rng);
      if (kind < 0) return;
      SceneObject object =
          placement::MakeObject(scene.theme, zone, kind, 0, row, density.size, rng);
      // The width is known only once the object is made, so it starts at x = 0 and is then centred
      // half a width right of the cursor.
      object.x = cursor + object.Width() / 2;
      object.order = placement::PaintOrder(object);
      if (object.Right() > area.right) break;
      // The cursor moves on before the free check, so a refused object still brings the row closer
      // to its right edge, where the loop ends.
      cursor = object.Right() + placement::kObjectGap + rng.Uniform(4, 45);
      if (!placement::IsFree(scene, object, -1)) continue;
      ++used[kind];
      ++placed;
      scene.objects.push_back(object);
    }
  }
}

}  // namespace

Scene ComposeScene(int theme, const Density& density, Random& rng) {
  Scene scene;
  scene.theme = theme;
  scene.backgroundSeed = rng.Next();
  std::map<int, int> used;
  const auto& zones = Themes()[static_cast<std::size_t>(theme)].zones;
  for (std::size_t z = 0; z < zones.size(); ++z) {
    const std::vector<int> kinds = KindsForLevel(zones[z], rng);
    const int wanted = std::max(1, static_cast<int>(std::lround(zones[z].count * density.objects)));
    if (!zones[z].rows.empty()) {
      FillRows(scene, static_cast<int>(z), kinds, wanted, density, used, rng);
      continue;
    }
    for (int i = 0; i < wanted && static_cast<int>(scene.objects.size()) < kMaxObjects; ++i) {
      const int kind = ChooseKind(kinds, used, rng);
      if (kind < 0) break;
      auto object =
          placement::PlaceObject({&scene}, theme, static_cast<int>(z), kind, density.size, rng);
      // A failed placement uses up one of the attempts, so a crowded zone may end with fewer
      // objects than wanted.
      if (!object) continue;
      ++used[kind];
      scene.objects.push_back(*object);
    }
  }
  return scene;
}

}  // namespace levelgen
