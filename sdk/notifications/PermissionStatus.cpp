/*
 * Turns a permission status into text, by name where it has one and by number otherwise.
 */
#include "sdk/notifications/PermissionStatus.h"

std::string ToString(PermissionStatus status) {
  switch (status) {
    case PermissionStatus::NotRequested:
      return "NotRequested";
    case PermissionStatus::Allowed:
      return "Allowed";
    case PermissionStatus::Denied:
      return "Denied";
    case PermissionStatus::DeniedDontAskAgain:
      return "DeniedDontAskAgain";
    case PermissionStatus::RequestPending:
      return "RequestPending";
    case PermissionStatus::NotificationsBlockedForApp:
      return "NotificationsBlockedForApp";
  }
  // Reached for a value outside the enumerators, such as 9 cast from an int, which gives "9".
  return std::to_string(static_cast<int>(status));
}
