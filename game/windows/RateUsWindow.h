#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/windows/BaseWindow.h"

class GameObject;

// The five-star rating dialog the game window opens after a won level. The player picks one to
// five stars and rates, or leaves; either way the answer goes to analytics, and four or five
// stars open the game's page in the platform's app store on the next frame.
class RateUsWindow : public BaseWindow {
 public:
  // The store's link for an app, formatted with the app's package identifier.
  static constexpr const char* StoreLinkFormat = "market://details?id={0}";

  // The object that carries the rate button.
  Ref<GameObject> buttonRate;
  // The lit star images, in order.
  std::vector<Ref<GameObject>> stars;

  // Bound per star button with 1 to 5.
  void OnStarClick(int starIndex);
  void OnRateUsClick();
  void OnExitClick();
  int CurrentRate() const { return _currentRate; }

  void OnEnable() override;
  void OnWindowShow() override;

 private:
  static std::string ShowReason();
  static Routine OpenStorePage(int rate);

  int _currentRate = -1;
};
