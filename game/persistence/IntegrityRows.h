#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/persistence/SQLiteValue.h"

class DBTableRows;

// The digest rows that reveal edits made to the file outside the game: a hash row beside each
// protected column, and in tables with the table hash the record-count row "rc" at id 0 and a
// "profico" row per record. All mix in the device id stored in the file, so a copied file still
// passes on another device.
class IntegrityRows {
 public:
  static constexpr const char* HASH_PREFIX = "h_";
  static constexpr const char* RECORD_COUNT_HASH_FIELD_NAME = "rc";
  static constexpr const char* PFC_HASH_FIELD_NAME = "profico";
  static constexpr int META_RECORD_ID = 0;
  static constexpr const char* COUNT_RESULT_NAME = "cnt123";
  static constexpr const char* GET_RECORD_COUNT_QUERY =
      "SELECT COUNT(DISTINCT id) AS cnt123 FROM {0} WHERE id > 0;";
  // With "_" as the escape character this pattern matches no field the game writes, so the count
  // is 0 in every file; the stored "profico" rows depend on that.
  static constexpr const char* GET_PF_COUNT_QUERY =
      "SELECT COUNT(DISTINCT field) AS cnt123 FROM {0} WHERE id = ? AND field LIKE 'h\\_%' "
      "ESCAPE '_'";

  using DeviceIdSource = std::function<std::string()>;

  IntegrityRows(DBTableRows& rows, DeviceIdSource deviceId);

  // SHA-1 of the UTF-8 text as 40 lower-case hex digits.
  static std::string GetHash(const std::string& input);
  static bool IsHashField(const std::string& field);

  std::string CalculateColumnHash(const std::string& text, const std::string& column) const;
  // Writes the hash row of a protected column; true when the row was new.
  bool UpdateColumnHash(int recordId, const std::string& column, const std::string& text);
  // The column hash test: the hash row exists and matches the stored text.
  bool CheckColumnHash(const std::optional<std::string>& text, const std::string& column,
                       const std::optional<std::string>& hashRow) const;

  int GetRecordCountInDb();
  std::string CalculateRecordCountHash(int recordCount) const;
  void UpdateRecordCountHash();
  bool CheckRecordCountHash();

  int GetProtectedFieldCountInDb(int recordId);
  std::string CalculateProtectedFieldCountHash(int recordId, int pfc) const;
  void UpdateProtectedFieldCountHash(int recordId);
  bool CheckProtectedFieldCountHash(int recordId);

 private:
  std::string DeviceId() const;
  int Count(const std::string& query, const std::vector<SQLiteValue>& bindArgs);

  DBTableRows& rows_;
  DeviceIdSource deviceId_;
  std::string getRecordCount_, getPfCount_;
};
