#pragma once
#include <functional>
#include <memory>

class SQLiteDB2;

// Several saves of the user database made as one transaction, so that a crash or a failed
// statement leaves the file with all of them or with none.
//
// A save that fails rolls back whatever transaction is open, this one included, and brings the
// depth back to 0 (WriteableDBTable2::SaveObject); a save after it would commit on its own. So
// every save goes through Save, one record at a time, and once one has failed the rest are
// skipped.
class UserDBTransaction {
 public:
  // Begins on the database. With no open file the saves write nothing, as every save does then,
  // and the transaction counts as committed.
  explicit UserDBTransaction(SQLiteDB2* database);
  // Rolls back when neither Commit nor a failure has ended the transaction: an exception left
  // the caller between two saves.
  ~UserDBTransaction();
  UserDBTransaction(const UserDBTransaction&) = delete;
  UserDBTransaction& operator=(const UserDBTransaction&) = delete;

  // Runs the save of one record inside the transaction; false, without running it, once an
  // earlier save has failed, and false when this one fails.
  bool Save(const std::function<void()>& saveOneRecord);
  // True when every save reached the file.
  bool Commit();

 private:
  enum class State { Open, Failed, Committed, Unbacked };

  bool StillOpen();

  SQLiteDB2* _database;
  State _state = State::Unbacked;
  // Set by the database when it rolls this transaction back, whoever asked for the rollback.
  std::shared_ptr<bool> _rolledBack = std::make_shared<bool>(false);
};
