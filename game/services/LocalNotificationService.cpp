/*
 * Wraps the platform's notification centre in static functions, with the permission answer as the
 * one piece of shared state. The channel has to be registered before notifications are added,
 * since each is sent to it by its id. An engine reset puts the permission answer back to its first
 * value.
 */
#include "game/services/LocalNotificationService.h"

#include "engine/core/Engine.h"
#include "engine/time/DateTime.h"
#include "sdk/notifications/NotificationCenter.h"
#include "sdk/notifications/PermissionRequest.h"

namespace Skelvar::Native {

Routine LocalNotificationService::RequestNotificationPermission() {
  // A local static is initialised once per process, so however often permission is requested, the
  // reset hook is added only once.
  static const bool hooked = (Engine::AddResetHook(&EndOfRun), true);
  (void)hooked;
  co_await WaitFrame{};
  // The request lives in the routine's frame, so it lasts through all the waits until the final
  // status is copied out.
  PermissionRequest request;
  while (request.Status() == ::PermissionStatus::RequestPending) co_await WaitFrame{};
  PermissionStatus = request.Status();
}

void LocalNotificationService::CreateNotificationChannel() {
  NotificationCenter::RegisterChannel({androidNotificationsChannelID,
                                       androidNotificationsChannelName,
                                       androidNotificationsChannelDescription, 3});
}

void LocalNotificationService::AddNotification(int id, const std::string& title,
                                               const std::string& message,
                                               std::chrono::seconds timeSpan, Color /*color*/,
                                               const std::string& /*soundName*/) {
  // Cancelled first, so that the id does not stand for both an old and a new notification.
  RemoveNotification(id);
  NotificationCenter::Notification notification;
  notification.title = title;
  notification.text = message;
  // The span counts from this call, not from an earlier schedule: 3600 seconds means one hour from
  // now.
  notification.fireTime = DateTime::Now().AddSeconds(static_cast<double>(timeSpan.count()));
  notification.smallIcon = "icon_0";
  notification.largeIcon = "icon_1";
  NotificationCenter::Send(notification, androidNotificationsChannelID, id);
}

void LocalNotificationService::RemoveNotification(int id) { NotificationCenter::Cancel(id); }

void LocalNotificationService::CancelAllLocalNotification() {
  NotificationCenter::DeleteChannel(androidNotificationsChannelID);
  NotificationCenter::CancelAll();
}

// The static outlives a run within the same process, so without this the next run would begin with
// the last one's answer.
void LocalNotificationService::EndOfRun() { PermissionStatus = ::PermissionStatus::NotRequested; }

}  // namespace Skelvar::Native
