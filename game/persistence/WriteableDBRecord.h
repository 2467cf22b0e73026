#pragma once

class WriteableDBTable2;

// A record of a user table: its id and the columns its class declares (DBField). Records live
// in their table and are changed in place; Save() stores what changed.
class WriteableDBRecord {
 public:
  explicit WriteableDBRecord(WriteableDBTable2& table) : table_(&table) {}
  virtual ~WriteableDBRecord() = default;
  // A copy would save as the same record while the table keeps the original.
  WriteableDBRecord(const WriteableDBRecord&) = delete;
  WriteableDBRecord& operator=(const WriteableDBRecord&) = delete;

  // Writes the columns whose text changed since they were last loaded or written, in one
  // transaction; a failed write is logged and retried by the next save.
  void Save();

  int id = 0;

 private:
  WriteableDBTable2* table_;
};
