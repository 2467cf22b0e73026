#pragma once
#include <vector>

#include "game/persistence/DBField.h"
#include "game/persistence/WriteableDBRecord.h"

// Whether one layer of the current meta area has been bought; the record id is the layer index
// plus 1, since id 0 is reserved.
class UserMetaDataRecord : public WriteableDBRecord {
 public:
  using WriteableDBRecord::WriteableDBRecord;
  static const std::vector<DBField>& Fields();

  bool IsDone = false;
};
