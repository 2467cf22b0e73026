#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/persistence/DBField.h"
#include "game/persistence/DBTableRows.h"
#include "game/persistence/IntegrityRows.h"
#include "game/persistence/WriteableDBRecord.h"

class SQLiteDB2;

// A table of typed records kept in memory and mirrored in one SQLite table of the three-column
// layout. Loading reads every record; a save writes only the columns whose text differs from what
// the file holds, with their integrity rows, in one transaction.
class WriteableDBTable2 {
 public:
  using DeviceIdSource = IntegrityRows::DeviceIdSource;

  virtual ~WriteableDBTable2();
  WriteableDBTable2(const WriteableDBTable2&) = delete;
  WriteableDBTable2& operator=(const WriteableDBTable2&) = delete;

  // Makes a table and loads it from the file, which is how every table comes to be. SQLite's
  // errors propagate; a single value that does not convert only keeps its field's default.
  template <class Table, class... Args>
  static std::unique_ptr<Table> Load(Args&&... args) {
    auto table = std::make_unique<Table>(std::forward<Args>(args)...);
    static_cast<WriteableDBTable2&>(*table).LoadDataFromDisk();
    return table;
  }

  const std::string& TableName() const { return _rows.tableName(); }
  // An integrity test of this table failed during its load.
  bool WasAbuseChange() const { return _wasAbuseChange; }
  int Count() const { return static_cast<int>(_records.size()); }

  // The text another copy of the file holds for a column of a record, if any.
  using CopyValue = std::function<std::optional<std::string>(const std::string& table, int id,
                                                             const std::string& column)>;
  // Columns that kept their defaults at load, because the file held no text or one that does not
  // convert, take the copy's value where it converts, and their records are saved; the number
  // taken.
  int TakeBadValuesFrom(const CopyValue& copy);
  // The column kept its default at load and no copy gave it a value.
  bool KeptDefault(int id, const std::string& column) const;

  // Called once per table after every table has loaded.
  virtual void OnLoadComplete() {}

  // Writes the changed columns of the record. A failure rolls the transaction back and leaves
  // the record's saved texts as they were; the record then waits for another try at every later
  // save and at exit (SaveRetry). It never reaches the caller.
  void SaveObject(WriteableDBRecord& record);

 protected:
  WriteableDBTable2(SQLiteDB2& database, const std::string& tableName,
                    const std::vector<DBField>& recordFields, bool useTableHash,
                    DeviceIdSource deviceId);

  virtual std::unique_ptr<WriteableDBRecord> CreateRecord() = 0;
  virtual void OnLoadDataFromDiskComplete(bool /*reinit*/) {}

  WriteableDBRecord* FindRecord(int id) const;
  WriteableDBRecord* FindOnlyRecord() const;
  // A record with the next free id; nothing is written until it is saved.
  WriteableDBRecord& AddNewRecord();
  // A record with the given id, which the table must not hold yet.
  WriteableDBRecord& AddNewRecord(int targetId);
  const std::vector<std::unique_ptr<WriteableDBRecord>>& records() const { return _records; }

 private:
  using SavedTexts = std::vector<std::optional<std::string>>;

  void LoadDataFromDisk();
  // One transaction for the record's changed columns; the reason when it failed and was rolled
  // back.
  std::optional<std::string> WriteChanges(WriteableDBRecord& record);
  void LoadRecord(int id);
  WriteableDBRecord& AddRecord(std::unique_ptr<WriteableDBRecord> record);
  void MarkAbuseChange(int id, const std::string& test);
  void LogBadValue(int id, const std::string& column, const std::string& problem) const;

  SQLiteDB2& _database;
  DBTableRows _rows;
  IntegrityRows _integrity;
  std::vector<DBField> _fields;
  std::unordered_map<std::string, size_t> _fieldIndex;
  std::unordered_map<std::string, std::string> _protectedHashFields;
  std::vector<std::unique_ptr<WriteableDBRecord>> _records;
  std::unordered_map<int, WriteableDBRecord*> _recordById;
  // Per record id, the text the file holds for each column (in _fields order), as last loaded or
  // written in this run; the sole basis of change detection.
  std::unordered_map<int, SavedTexts> _lastSavedRecordFields;
  // Per record id, the columns (in _fields order) that kept their defaults at load.
  std::unordered_map<int, std::vector<size_t>> _keptDefaults;
  bool _useTableHash;
  bool _wasAbuseChange = false;
  int _maxId = 0;
};
