/*
 * Counts each request made and reads the current answer from NotificationCenter on every Status
 * call, so one request sees the answer change.
 */
#include "sdk/notifications/PermissionRequest.h"

#include "sdk/notifications/NotificationCenter.h"

PermissionRequest::PermissionRequest() { NotificationCenter::RecordPermissionRequest(); }

PermissionStatus PermissionRequest::Status() const { return NotificationCenter::PlayerAnswer(); }
