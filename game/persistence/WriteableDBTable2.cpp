#include "game/persistence/WriteableDBTable2.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/text/Format.h"
#include "game/persistence/SQLiteDB2.h"
#include "game/persistence/SaveRetry.h"

namespace {
// Stands, in a rollback text, for the table's far-future date.
constexpr const char* kMaxDateTimeToken = "MaxDateTime";

DateTime MaxFutureDateTime() { return DateTime(3000, 12, 31); }
}  // namespace

WriteableDBTable2::WriteableDBTable2(SQLiteDB2& database, const std::string& tableName,
                                     const std::vector<DBField>& recordFields, bool useTableHash,
                                     DeviceIdSource deviceId)
    : _database(database),
      _rows(database, tableName),
      _integrity(_rows, std::move(deviceId)),
      _fields(recordFields),
      _useTableHash(useTableHash) {
  _fields.emplace_back("id", &WriteableDBRecord::id);
  for (size_t i = 0; i < _fields.size(); ++i) {
    const DBField& field = _fields[i];
    _fieldIndex.emplace(field.name(), i);
    if (field.cheatProtected()) {
      _protectedHashFields.emplace(field.name(), field.rollbackValue() == kMaxDateTimeToken
                                                     ? DBFieldText::ToText(MaxFutureDateTime())
                                                     : field.rollbackValue());
    }
  }
}

WriteableDBTable2::~WriteableDBTable2() { SaveRetry::Forget(*this); }

void WriteableDBTable2::LoadDataFromDisk() {
  _rows.Create();
  // The reads share one transaction, so the file's locks are taken once rather than per query.
  _database.BeginTransaction();
  try {
    if (_useTableHash && !_integrity.CheckRecordCountHash()) {
      MarkAbuseChange(IntegrityRows::META_RECORD_ID, "record count");
    }
    std::vector<int> ids = _rows.ReadIds();
    _lastSavedRecordFields.clear();
    _keptDefaults.clear();
    for (int id : ids) LoadRecord(id);
    _database.EndTransaction();
  } catch (...) {
    _database.AbortTransaction();
    throw;
  }
  OnLoadDataFromDiskComplete(false);
}

void WriteableDBTable2::LoadRecord(int id) {
  _maxId = std::max(_maxId, id);
  if (_useTableHash && !_integrity.CheckProtectedFieldCountHash(id)) {
    MarkAbuseChange(id, "protected field count");
  }
  auto record = CreateRecord();
  record->id = id;
  SavedTexts& saved = _lastSavedRecordFields[id];
  saved.assign(_fields.size(), std::nullopt);

  // Hash rows and column rows come in one read; "h_" is a literal prefix, so columns such as
  // "hints" are never taken for hash rows.
  std::vector<DBTableRows::Row> rows = _rows.ReadRowsOf(id);
  std::unordered_map<std::string, const std::optional<std::string>*> valueOf;
  for (const auto& row : rows) valueOf.emplace(row.field, &row.value);
  const size_t prefixLength = std::char_traits<char>::length(IntegrityRows::HASH_PREFIX);
  for (const auto& row : rows) {
    if (IntegrityRows::IsHashField(row.field) &&
        !valueOf.contains(row.field.substr(prefixLength))) {
      MarkAbuseChange(id, "hash row without its column " + row.field);
    }
  }

  for (const auto& row : rows) {
    if (IntegrityRows::IsHashField(row.field)) continue;
    auto index = _fieldIndex.find(row.field);
    // Rows of columns that a record class no longer has stay in the file untouched.
    if (index == _fieldIndex.end()) continue;
    const DBField& field = _fields[index->second];
    std::optional<std::string> text = row.value;
    if (field.cheatProtected()) {
      auto hashRow = valueOf.find(IntegrityRows::HASH_PREFIX + field.name());
      if (!_integrity.CheckColumnHash(text, field.name(),
                                      hashRow == valueOf.end() ? std::nullopt : *hashRow->second)) {
        MarkAbuseChange(id, "hash of column " + field.name());
        // The rolled-back text counts as saved, so the row is rewritten only when the game
        // later gives the column another value.
        text = _protectedHashFields.at(field.name());
      }
    }
    if (!text) {
      LogBadValue(id, field.name(), "holds no text");
      _keptDefaults[id].push_back(index->second);
    } else if (!field.Assign(*record, *text)) {
      LogBadValue(id, field.name(), "holds '" + *text + "', which does not convert");
      _keptDefaults[id].push_back(index->second);
    } else {
      saved[index->second] = std::move(text);
    }
  }
  // The record is the one its id names, whatever its own "id" row says.
  record->id = id;
  AddRecord(std::move(record));
}

void WriteableDBTable2::MarkAbuseChange(int id, const std::string& test) {
  _wasAbuseChange = true;
  Debug::LogWarning(
      Format("DB: integrity test failed in table {0} at id {1}: {2}", TableName(), id, test));
}

void WriteableDBTable2::LogBadValue(int id, const std::string& column,
                                    const std::string& problem) const {
  // A field left at its default has no saved text, so the next save writes the default over
  // the bad row.
  Debug::LogError(
      Format("DB: column {0} of record {1} in table {2} {3}; the field keeps its default", column,
             id, TableName(), problem));
}

int WriteableDBTable2::TakeBadValuesFrom(const CopyValue& copy) {
  int taken = 0;
  for (auto& [id, columns] : _keptDefaults) {
    WriteableDBRecord* record = FindRecord(id);
    if (!record) continue;
    const int before = taken;
    std::erase_if(columns, [&](size_t index) {
      const DBField& field = _fields[index];
      const std::optional<std::string> text = copy(TableName(), id, field.name());
      if (!text || !field.Assign(*record, *text)) return false;
      // Its saved text stays empty, so the next save writes the value into the file.
      Debug::LogWarning(
          Format("DB: column {0} of record {1} in table {2} is taken from the last "
                 "good copy: '{3}'",
                 field.name(), id, TableName(), *text));
      ++taken;
      return true;
    });
    // Written at once, before anything copies the file over the good copy.
    if (taken > before) SaveObject(*record);
  }
  return taken;
}

bool WriteableDBTable2::KeptDefault(int id, const std::string& column) const {
  auto found = _keptDefaults.find(id);
  auto index = _fieldIndex.find(column);
  if (found == _keptDefaults.end() || index == _fieldIndex.end()) return false;
  return std::find(found->second.begin(), found->second.end(), index->second) !=
         found->second.end();
}

WriteableDBRecord* WriteableDBTable2::FindRecord(int id) const {
  auto found = _recordById.find(id);
  return found == _recordById.end() ? nullptr : found->second;
}

WriteableDBRecord* WriteableDBTable2::FindOnlyRecord() const {
  if (WriteableDBRecord* first = FindRecord(1)) return first;
  if (_records.empty()) return nullptr;
  // A new record here would start the player afresh at every launch and pile records up.
  WriteableDBRecord* lowest =
      std::min_element(_records.begin(), _records.end(), [](const auto& a, const auto& b) {
        return a->id < b->id;
      })->get();
  Debug::LogWarning(
      Format("DB: table {0} has no record 1; its record {1} is used", TableName(), lowest->id));
  return lowest;
}

WriteableDBRecord& WriteableDBTable2::AddRecord(std::unique_ptr<WriteableDBRecord> record) {
  WriteableDBRecord& added = *record;
  _recordById.emplace(added.id, &added);
  _records.push_back(std::move(record));
  return added;
}

WriteableDBRecord& WriteableDBTable2::AddNewRecord() {
  auto record = CreateRecord();
  record->id = ++_maxId;
  return AddRecord(std::move(record));
}

WriteableDBRecord& WriteableDBTable2::AddNewRecord(int targetId) {
  if (targetId == 0) Debug::LogError("Cannot use id=0 in database");
  if (_recordById.contains(targetId)) {
    throw std::invalid_argument(
        Format("DB: table {0} already holds a record with id {1}", TableName(), targetId));
  }
  auto record = CreateRecord();
  record->id = targetId;
  return AddRecord(std::move(record));
}

void WriteableDBTable2::SaveObject(WriteableDBRecord& record) {
  if (!_database.IsOpen()) return;
  SaveRetry::Save(_database, *this, record, [this, &record] { return WriteChanges(record); });
}

std::optional<std::string> WriteableDBTable2::WriteChanges(WriteableDBRecord& record) {
  if (!_database.IsOpen()) return std::nullopt;
  const int id = record.id;
  auto savedEntry = _lastSavedRecordFields.find(id);
  const bool isNew = savedEntry == _lastSavedRecordFields.end();

  // Texts are compared in memory first; an unchanged record sends nothing at all.
  std::vector<std::pair<size_t, std::string>> changes;
  for (size_t i = 0; i < _fields.size(); ++i) {
    std::optional<std::string> text = _fields[i].Text(record);
    if (!text) continue;
    if (!isNew && savedEntry->second[i] == text) continue;
    changes.emplace_back(i, std::move(*text));
  }
  if (changes.empty()) return std::nullopt;

  try {
    _database.BeginTransaction();
    // Undone when the transaction rolls back, also one that an outer caller opened.
    std::vector<std::pair<size_t, std::optional<std::string>>> previous;
    if (!isNew) {
      previous.reserve(changes.size());
      for (const auto& [index, text] : changes)
        previous.emplace_back(index, savedEntry->second[index]);
    }
    _database.OnRollback([this, id, isNew, previous = std::move(previous)] {
      if (isNew) {
        _lastSavedRecordFields.erase(id);
        return;
      }
      SavedTexts& texts = _lastSavedRecordFields.at(id);
      for (const auto& [index, text] : previous) texts[index] = text;
    });
    SavedTexts& saved =
        isNew ? _lastSavedRecordFields.emplace(id, SavedTexts(_fields.size())).first->second
              : savedEntry->second;

    for (const auto& [index, text] : changes) {
      const DBField& field = _fields[index];
      saved[index] = text;
      _rows.Write(id, field.name(), text);
      if (field.cheatProtected() && _integrity.UpdateColumnHash(id, field.name(), text) &&
          _useTableHash) {
        _integrity.UpdateProtectedFieldCountHash(id);
      }
    }
    if (_useTableHash && isNew) _integrity.UpdateRecordCountHash();
    _database.EndTransaction();
  } catch (const std::exception& error) {
    _database.AbortTransaction();
    return std::string(error.what());
  }
  return std::nullopt;
}
