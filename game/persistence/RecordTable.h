#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/persistence/WriteableDBTable2.h"

// A store table of one record class: the typed face of WriteableDBTable2. The record class lists
// its columns in a static Fields() and is made from the table alone.
template <class Record>
class RecordTable : public WriteableDBTable2 {
 public:
  // The in-memory record with that id, or null.
  Record* GetObjectById(int id) const { return static_cast<Record*>(FindRecord(id)); }
  // A new record with the next free id, kept in the table; nothing is written until its Save().
  Record& MakeNewObject() { return static_cast<Record&>(AddNewRecord()); }
  // A new record with the given id; callers look the id up first, since a held id is an error.
  Record& MakeNewObject(int targetId) { return static_cast<Record&>(AddNewRecord(targetId)); }

  // The record of a table that holds one: id 1, or, in a file whose record stands at another id,
  // the lowest id there is (said in the log); null when the table is empty.
  Record* OnlyRecord() const { return static_cast<Record*>(FindOnlyRecord()); }

  // Every record, in load and creation order.
  std::vector<Record*> Records() const {
    std::vector<Record*> typed;
    typed.reserve(records().size());
    for (const auto& record : records()) typed.push_back(static_cast<Record*>(record.get()));
    return typed;
  }

 protected:
  RecordTable(SQLiteDB2& database, const std::string& tableName, bool useTableHash,
              DeviceIdSource deviceId)
      : WriteableDBTable2(database, tableName, Record::Fields(), useTableHash,
                          std::move(deviceId)) {}

  std::unique_ptr<WriteableDBRecord> CreateRecord() override {
    return std::make_unique<Record>(*this);
  }
};
