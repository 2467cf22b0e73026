#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/persistence/DBField.h"
#include "game/persistence/WriteableDBRecord.h"

// The installation's device id, which every integrity row mixes in.
class UserDeviceRecord : public WriteableDBRecord {
 public:
  using WriteableDBRecord::WriteableDBRecord;
  static const std::vector<DBField>& Fields();

  std::optional<std::string> deviceId;
};
