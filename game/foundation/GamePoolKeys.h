#pragma once

// Names of the shared pools.
struct GamePoolKeys {
  static constexpr const char* Fx = "FX";
  static constexpr const char* BaseBullets = "BB";
};
