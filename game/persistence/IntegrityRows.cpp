/*
 * Computes digests over stored text or row counts and keeps them as ordinary rows of the same
 * table, through DBTableRows. Each Update method has a Check counterpart that rebuilds the digest
 * from the same parts in the same order and compares it with the stored one. Changing a part or
 * its order makes the digests in existing files fail.
 */
#include "game/persistence/IntegrityRows.h"

#include "engine/crypto/Digest.h"
#include "engine/text/Format.h"
#include "game/persistence/DBTableRows.h"
#include "game/persistence/SQLiteDB2.h"

IntegrityRows::IntegrityRows(DBTableRows& rows, DeviceIdSource deviceId)
    : rows_(rows),
      deviceId_(std::move(deviceId)),
      getRecordCount_(Format(GET_RECORD_COUNT_QUERY, rows.tableName())),
      getPfCount_(Format(GET_PF_COUNT_QUERY, rows.tableName())) {}

std::string IntegrityRows::GetHash(const std::string& input) { return Digest::Sha1Hex(input); }

bool IntegrityRows::IsHashField(const std::string& field) { return field.starts_with(HASH_PREFIX); }

std::string IntegrityRows::DeviceId() const { return deviceId_ ? deviceId_() : std::string(); }

std::string IntegrityRows::CalculateColumnHash(const std::string& text,
                                               const std::string& column) const {
  // Text "5" in column "coins" is hashed as "5coins" followed by the device id.
  return GetHash(text + column + DeviceId());
}

bool IntegrityRows::UpdateColumnHash(int recordId, const std::string& column,
                                     const std::string& text) {
  return rows_.Write(recordId, HASH_PREFIX + column, CalculateColumnHash(text, column));
}

bool IntegrityRows::CheckColumnHash(const std::optional<std::string>& text,
                                    const std::string& column,
                                    const std::optional<std::string>& hashRow) const {
  // A missing text or a missing hash row fails the test just as a wrong digest does.
  return text && hashRow && *hashRow == CalculateColumnHash(*text, column);
}

int IntegrityRows::Count(const std::string& query, const std::vector<SQLiteValue>& bindArgs) {
  int count = 0;
  // COUNT without grouping returns one row even for an empty table, so the callback sets the
  // number, 0 included.
  rows_.database().ForEachRow(
      query, bindArgs, [&](const SQLiteQuery2& row) { count = row.GetInt(COUNT_RESULT_NAME); });
  return count;
}

int IntegrityRows::GetRecordCountInDb() { return Count(getRecordCount_, {}); }

std::string IntegrityRows::CalculateRecordCountHash(int recordCount) const {
  // Three records in table "levels" are hashed as "3levels" followed by the device id.
  return GetHash(Format("{0}{1}{2}", recordCount, rows_.tableName(), DeviceId()));
}

void IntegrityRows::UpdateRecordCountHash() {
  // The count is read from the table at this moment, so new records must have their rows written
  // before this call. The digest's own row has id 0, which the count leaves out, so writing it
  // does not change the number.
  rows_.Write(META_RECORD_ID, RECORD_COUNT_HASH_FIELD_NAME,
              CalculateRecordCountHash(GetRecordCountInDb()));
}

bool IntegrityRows::CheckRecordCountHash() {
  int count = GetRecordCountInDb();
  // A table without records passes and needs no stored digest.
  if (count == 0) return true;
  auto stored = rows_.ReadValue(META_RECORD_ID, RECORD_COUNT_HASH_FIELD_NAME);
  return stored && *stored == CalculateRecordCountHash(count);
}

int IntegrityRows::GetProtectedFieldCountInDb(int recordId) {
  return Count(getPfCount_, {recordId});
}

std::string IntegrityRows::CalculateProtectedFieldCountHash(int recordId, int pfc) const {
  // The count comes before the record id: count 0 for record 7 starts the hashed text with "07".
  return GetHash(Format("{0}{1}{2}{3}", pfc, recordId, rows_.tableName(), DeviceId()));
}

void IntegrityRows::UpdateProtectedFieldCountHash(int recordId) {
  rows_.Write(recordId, PFC_HASH_FIELD_NAME,
              CalculateProtectedFieldCountHash(recordId, GetProtectedFieldCountInDb(recordId)));
}

bool IntegrityRows::CheckProtectedFieldCountHash(int recordId) {
  int count = GetProtectedFieldCountInDb(recordId);
  if (count == 0) return true;
  auto stored = rows_.ReadValue(recordId, PFC_HASH_FIELD_NAME);
  return stored && *stored == CalculateProtectedFieldCountHash(recordId, count);
}
