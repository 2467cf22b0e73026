#pragma once
#include <string>

// The platform's answer to the notification permission, with the platform's own numbers.
enum class PermissionStatus {
  NotRequested = 0,
  Allowed = 1,
  Denied = 2,
  DeniedDontAskAgain = 3,
  RequestPending = 4,
  NotificationsBlockedForApp = 5,
};

// The status's name as the platform spells it ("Allowed").
std::string ToString(PermissionStatus status);
