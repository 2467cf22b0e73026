#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Stand-in for the header-bidding SDK: a bid request for a slot and a size is answered, a
// moment later on the main thread, with a bid for the mediation SDK or an error. The answers are
// scripted (bidsSucceed), since no exchange is reached. Not done: real auctions and prices.
class HeaderBiddingSdk {
 public:
  enum class Format { Video, Banner };

  // One bid request; kept by the caller until its answer, which does not come once it is gone.
  class AdRequest : public std::enable_shared_from_this<AdRequest> {
   public:
    AdRequest(Format format, int width, int height, std::string slotId);
    std::function<void(const std::string& bidResponse)> onSuccess;
    std::function<void(const std::string& error)> onFailure;
    // Starts the auction; its answer comes in a later frame.
    void LoadAd();

    const Format format;
    const int width, height;
    const std::string slotId;
  };

  struct RequestRecord {
    Format format;
    int width, height;
    std::string slotId;
  };

  static void Initialize(const std::string& appId);
  // The SDK only bids and leaves the showing to the mediation SDK.
  static void SetMediationMode(bool underMediation);
  static bool IsInitialized();
  static bool UnderMediation();

  // Scripting: whether bids come back or fail.
  static inline bool bidsSucceed = true;
  static const std::vector<RequestRecord>& Requests();
};
