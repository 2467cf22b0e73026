/*
 * Keeps the channels, the scheduled notifications and the scripted permission answer in one Device
 * in memory. The methods that register, delete, send or cancel change its lists first and then
 * call WriteFile, which writes both lists out whole. A channel has to be registered before Send
 * accepts a notification for it. The permission answer and the request count stay in memory and
 * are not part of the file.
 */
#include "sdk/notifications/NotificationCenter.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/device/Application.h"
#include "engine/res/AtomicFile.h"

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

// The whole state as one file, rewritten after each change; fire times in local time, as they
// were scheduled.
void WriteFile() {
  // Made an array explicitly: a default json value is null, and an empty list would be written as
  // null instead of [].
  nlohmann::json channels = nlohmann::json::array();
  for (const auto& c : D().channels) {
    channels.push_back({{"id", c.id},
                        {"name", c.name},
                        {"description", c.description},
                        {"importance", c.importance}});
  }
  nlohmann::json scheduled = nlohmann::json::array();
  for (const auto& s : D().scheduled) {
    scheduled.push_back({{"id", s.id},
                         {"channel", s.channelId},
                         {"title", s.notification.title},
                         {"text", s.notification.text},
                         {"fireTime", s.notification.fireTime.ToIsoString()},
                         {"smallIcon", s.notification.smallIcon},
                         {"largeIcon", s.notification.largeIcon}});
  }
  // The texts must be valid UTF-8, because dump throws on anything else.
  const nlohmann::json file = {{"channels", channels}, {"scheduled", scheduled}};
  AtomicFile::Write(
      std::filesystem::path(Application::persistentDataPath()) / NotificationCenter::FileName,
      file.dump(2) + "\n");
}
}  // namespace

// A channel with a known id is replaced, not doubled, and moves to the end of the list.
void NotificationCenter::RegisterChannel(const Channel& channel) {
  std::erase_if(D().channels, [&](const Channel& c) { return c.id == channel.id; });
  D().channels.push_back(channel);
  WriteFile();
}

// Only the channel goes; notifications already scheduled on it stay in the schedule.
void NotificationCenter::DeleteChannel(const std::string& channelId) {
  std::erase_if(D().channels, [&](const Channel& c) { return c.id == channelId; });
  WriteFile();
}

// This is the live list, so a later register or delete shows through the reference and can
// invalidate iterators into it.
const std::vector<NotificationCenter::Channel>& NotificationCenter::Channels() {
  return D().channels;
}

void NotificationCenter::Send(const Notification& notification, const std::string& channelId,
                              int id) {
  const auto& channels = D().channels;
  // Checked before anything is erased, so a dropped send leaves an earlier notification of the
  // same id scheduled.
  if (std::none_of(channels.begin(), channels.end(),
                   [&](const Channel& c) { return c.id == channelId; })) {
    Debug::LogError("Notifications: no channel \"" + channelId + "\" for notification " +
                    std::to_string(id) + "; it is dropped");
    return;
  }
  // Erasing first keeps ids unique. With 1, 2, 3 scheduled, sending 1 again leaves 2, 3, 1.
  std::erase_if(D().scheduled, [id](const Scheduled& s) { return s.id == id; });
  D().scheduled.push_back({id, channelId, notification});
  WriteFile();
}

// An unknown id removes nothing and is no error.
void NotificationCenter::Cancel(int id) {
  std::erase_if(D().scheduled, [id](const Scheduled& s) { return s.id == id; });
  WriteFile();
}

void NotificationCenter::CancelAll() {
  D().scheduled.clear();
  WriteFile();
}

const std::vector<NotificationCenter::Scheduled>& NotificationCenter::ScheduledNotifications() {
  return D().scheduled;
}

void NotificationCenter::SetPlayerAnswer(PermissionStatus answer) { D().answer = answer; }
PermissionStatus NotificationCenter::PlayerAnswer() { return D().answer; }
int NotificationCenter::PermissionRequestCount() { return D().permissionRequests; }
void NotificationCenter::RecordPermissionRequest() { ++D().permissionRequests; }

// Assigning a new Device brings back its defaults: no channels, an empty schedule, Allowed and a
// request count of 0.
void NotificationCenter::Reset() { D() = Device(); }
