#pragma once
#include <chrono>
#include <string>

#include "engine/core/Color.h"
#include "engine/routine/Routine.h"
#include "sdk/notifications/PermissionStatus.h"

namespace Skelvar::Native {

// The game's door to the platform's local notifications: the permission, the game's one channel,
// notifications under fixed ids. It keeps no schedule of its own; start-up decides what to post.
class LocalNotificationService {
 public:
  static constexpr const char* androidNotificationsChannelID = "AndroidNotifications";
  static constexpr const char* androidNotificationsChannelName = "Default Channel";
  static constexpr const char* androidNotificationsChannelDescription = "Main Notifications";

  // As the platform last reported it; written once a run, when the request routine ends.
  static inline ::PermissionStatus PermissionStatus = ::PermissionStatus::NotRequested;

  // For the caller to run: asks the platform and waits, a frame at a time and without limit,
  // for the player's answer.
  static Routine RequestNotificationPermission();
  static void CreateNotificationChannel();
  // Replaces a notification of the same id. color and soundName are taken and not used: the
  // channel's defaults apply.
  static void AddNotification(int id, const std::string& title, const std::string& message,
                              std::chrono::seconds timeSpan, Color color,
                              const std::string& soundName);
  static void RemoveNotification(int id);
  // Also deletes the channel, so callers register it again before they add notifications.
  static void CancelAllLocalNotification();

 private:
  static void EndOfRun();
};

}  // namespace Skelvar::Native
