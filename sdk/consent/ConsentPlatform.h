#pragma once
#include <functional>
#include <optional>
#include <string>

#include "sdk/consent/CmpOptions.h"
#include "sdk/consent/CmpReadyStatus.h"
#include "sdk/consent/CmpResponse.h"

class GameObject;

// Stand-in for the consent-management platform's SDK. It records the options it is given,
// answers its start a few frames later with the player's location and the consents it keeps for
// the configured settings id, and shows its first layer as a modal dialog in the window with
// "Accept all" and "Deny". The answer is kept on the device ("consent-platform.json" in the data
// folder), so that the next start reports the consents and does not ask to collect them again.
// Callbacks run on the main thread, from the SDK's scene object.
//
// Scripted through the configuration, under "consentPlatform":
//   "start": "answer" (the default), "fail" or "never"; "answerAfterFrames" (3); "failure" (the
//   error text of a failed start); "country" and "region" (the player's location; by default the
//   region of the device's culture, none without one); "services" (a list of {"templateId",
//   "dataProcessor", "isEssential"}; by default the services of the game's SDKs).
//
// Not done yet: no network (the location comes from the configuration, not from a lookup), no
// second layer with per-service switches, and the dialog's texts are in English only.
class ConsentPlatform {
 public:
  static constexpr const char* SdkName = "ConsentPlatformSdk";
  static constexpr const char* FileName = "consent-platform.json";

  static void Configure(const CmpOptions& options);
  // The object the SDK lives on, made on first use and kept across scene loads.
  static GameObject* SceneObject();
  // One of the callbacks runs on a later frame, or none when the start is scripted never to
  // answer. Without options the platform fails at once.
  static void Initialize(std::function<void(const CmpReadyStatus&)> onSuccess,
                         std::function<void(const std::string&)> onFailure);
  static bool IsInitialized();
  // onDismiss gets the player's answer when one of the dialog's buttons is pressed.
  static void ShowFirstLayer(std::function<void(const CmpResponse&)> onDismiss);
  static bool IsFirstLayerShowing();

  // What the game handed over, for tests.
  static const std::optional<CmpOptions>& RecordedOptions();
  static int InitializeCount();
  static int FirstLayerShowCount();
};
