#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The advertisement entry point. No advertisement is ever loaded yet: every request is kept and
// answered as unavailable.
class AdsManager : public Component {
 public:
  struct VideoRequest {
    bool rewarded;
    std::string source;
  };

  static AdsManager* Instance();

  // False when no loaded advertisement was available, which is always the case here.
  bool ShowVideo(bool rewarded, const std::string& source, std::function<void()> rewardCallback,
                 bool ignoreTimeout);

  const std::vector<VideoRequest>& Requests() const { return _requests; }

 private:
  std::vector<VideoRequest> _requests;
  static inline Ref<AdsManager> _instance;
};
