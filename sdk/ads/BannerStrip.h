#pragma once
#include "engine/core/Component.h"

// The banner as the ad SDK draws it: a strip at the bottom centre of the screen, 320 by 50 (728
// by 90 on a tablet) in device units, with the advertiser's line. The strip lets taps
// through: the desktop has no advertiser's page to open, and the game's bottom bar stays usable
// under it. Not done: banner clicks, real creatives.
class BannerStrip : public Component {
 public:
  static BannerStrip* Create(bool tablet);
};
