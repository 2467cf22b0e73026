#pragma once

// How a pooled template keeps its copies. With isUseAverageCount set, a returned copy is
// destroyed instead of kept while the template has more than averageCount copies, so a burst
// does not leave the pool large for good.
struct GamePoolSettings {
  static constexpr const char* weaponPoolName = "WeaponPoolName";
  static constexpr bool weaponPoolIsUseAverageCount = false;
  static constexpr int weaponPoolAverageCount = 2;

  bool isUseAverageCount = false;
  int averageCount = 0;
};
