#include "sdk/notifications/NotificationCenter.h"

#include <algorithm>

#include "engine/core/Debug.h"

namespace {
struct Device {
  std::vector<NotificationCenter::Channel> channels;
  std::vector<NotificationCenter::Scheduled> scheduled;
  PermissionStatus answer = PermissionStatus::Allowed;
  int permissionRequests = 0;
};

Device& D() {
  static Device device;
  return device;
}
}  // namespace

void NotificationCenter::RegisterChannel(const Channel& channel) {
  DeleteChannel(channel.id);
  D().channels.push_back(channel);
}

void NotificationCenter::DeleteChannel(const std::string& channelId) {
  std::erase_if(D().channels, [&](const Channel& c) { return c.id == channelId; });
}

const std::vector<NotificationCenter::Channel>& NotificationCenter::Channels() {
  return D().channels;
}

void NotificationCenter::Send(const Notification& notification, const std::string& channelId,
                              int id) {
  const auto& channels = D().channels;
  if (std::none_of(channels.begin(), channels.end(),
                   [&](const Channel& c) { return c.id == channelId; })) {
    Debug::LogError("Notifications: no channel \"" + channelId + "\" for notification " +
                    std::to_string(id) + "; it is dropped");
    return;
  }
  Cancel(id);
  D().scheduled.push_back({id, channelId, notification});
}

void NotificationCenter::Cancel(int id) {
  std::erase_if(D().scheduled, [id](const Scheduled& s) { return s.id == id; });
}

void NotificationCenter::CancelAll() { D().scheduled.clear(); }

const std::vector<NotificationCenter::Scheduled>& NotificationCenter::ScheduledNotifications() {
  return D().scheduled;
}

void NotificationCenter::SetPlayerAnswer(PermissionStatus answer) { D().answer = answer; }
PermissionStatus NotificationCenter::PlayerAnswer() { return D().answer; }
int NotificationCenter::PermissionRequestCount() { return D().permissionRequests; }
void NotificationCenter::RecordPermissionRequest() { ++D().permissionRequests; }

void NotificationCenter::Reset() { D() = Device(); }
