#pragma once
#include "sdk/notifications/PermissionStatus.h"

// One ask for the notification permission. Making it shows the platform's prompt when the
// platform needs one; its status reads RequestPending until the player has answered.
class PermissionRequest {
 public:
  PermissionRequest();

  PermissionStatus Status() const;
};
