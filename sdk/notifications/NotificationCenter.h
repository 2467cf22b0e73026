#pragma once
#include <string>
#include <vector>

#include "engine/time/DateTime.h"
#include "sdk/notifications/PermissionStatus.h"

// Stand-in for the platform's local notifications: channels, notifications scheduled under the
// caller's ids, and the player's answer to the permission prompt. The desktop posts nothing; all
// of it is kept for tests and tools to read and to script, and after every change the channels
// and the schedule are written to "notifications.json" in the data folder, so that a person can
// see what was scheduled. Like the platform's, this state belongs to the device, not to a run: it
// outlives the engine's shutdown until Reset.
//
// Not done yet: nothing is ever shown at its fire time, and a new process starts with an empty
// schedule (the file is written, never read back).
class NotificationCenter {
 public:
  static constexpr const char* FileName = "notifications.json";

  struct Channel {
    std::string id;
    std::string name;
    std::string description;
    // 0 none, 2 low, 3 default, 4 high.
    int importance = 3;
  };

  struct Notification {
    std::string title;
    std::string text;
    DateTime fireTime;
    std::string smallIcon;
    std::string largeIcon;
  };

  struct Scheduled {
    int id;
    std::string channelId;
    Notification notification;
  };

  static void RegisterChannel(const Channel& channel);
  static void DeleteChannel(const std::string& channelId);
  static const std::vector<Channel>& Channels();

  // Under an id that is scheduled already, the new notification replaces the old one. A channel
  // that is not registered takes nothing: the send is logged and dropped, as the platform drops it.
  static void Send(const Notification& notification, const std::string& channelId, int id);
  // Cancels the notification of that id, scheduled or shown.
  static void Cancel(int id);
  static void CancelAll();
  // In the order they were sent.
  static const std::vector<Scheduled>& ScheduledNotifications();

  // What every permission request reads, from now on: RequestPending keeps requests waiting
  // until another answer is set. The desktop needs no permission, so it starts as Allowed.
  static void SetPlayerAnswer(PermissionStatus answer);
  static PermissionStatus PlayerAnswer();
  static int PermissionRequestCount();
  static void RecordPermissionRequest();

  // A device fresh from the box.
  static void Reset();
};
