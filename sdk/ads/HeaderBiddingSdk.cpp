/*
 * Answers each bid request after a fixed delay through the main-thread queue, with a made-up bid
 * string or an error. Initialize must come before LoadAd for a bid to succeed, and an empty app id
 * counts as not initialised. All state but the bidsSucceed switch lives in one struct, which an
 * engine reset hook replaces.
 */
#include "sdk/ads/HeaderBiddingSdk.h"

#include "engine/core/Engine.h"
#include "sdk/common/MainThreadQueue.h"

namespace {
constexpr double kAuctionSeconds = 0.2;

struct BiddingState {
  std::string appId;
  bool underMediation = false;
  std::vector<HeaderBiddingSdk::RequestRecord> requests;
};

void Reset();

BiddingState& S() {
  static const bool hooked = (Engine::AddResetHook(&Reset), true);
  (void)hooked;
  static BiddingState state;
  return state;
}

void Reset() {
  S() = BiddingState();
  HeaderBiddingSdk::bidsSucceed = true;
}
}  // namespace

HeaderBiddingSdk::AdRequest::AdRequest(Format format, int width, int height, std::string slotId)
    : format(format), width(width), height(height), slotId(std::move(slotId)) {}

void HeaderBiddingSdk::AdRequest::LoadAd() {
  S().requests.push_back({format, width, height, slotId});
  // Success is settled at the call: changing bidsSucceed while a request waits does not alter its
  // answer.
  const bool succeed = bidsSucceed && IsInitialized();
  // The queue holds a weak reference, so waiting does not keep the request alive. The request must
  // be owned by a shared_ptr, or this is empty and no answer comes.
  std::weak_ptr<AdRequest> weak = weak_from_this();
  MainThreadQueue::Post(kAuctionSeconds, [weak, succeed] {
    auto request = weak.lock();
    if (!request) return;
    if (succeed) {
      if (request->onSuccess) {
        // A slot "home" at 320 by 50 gives "bid:home:320x50".
        request->onSuccess("bid:" + request->slotId + ":" + std::to_string(request->width) + "x" +
                           std::to_string(request->height));
      }
    } else if (request->onFailure) {
      request->onFailure(IsInitialized() ? "no bid" : "header bidding SDK not initialised");
    }
  });
}

void HeaderBiddingSdk::Initialize(const std::string& appId) { S().appId = appId; }
void HeaderBiddingSdk::SetMediationMode(bool underMediation) {
  S().underMediation = underMediation;
}
bool HeaderBiddingSdk::IsInitialized() { return !S().appId.empty(); }
bool HeaderBiddingSdk::UnderMediation() { return S().underMediation; }
const std::vector<HeaderBiddingSdk::RequestRecord>& HeaderBiddingSdk::Requests() {
  return S().requests;
}
