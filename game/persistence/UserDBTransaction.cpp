/*
 * Groups record saves into one database transaction and follows its fate through _state and the
 * shared _rolledBack flag. Save and Commit both ask StillOpen, which turns Open into Failed once
 * the database has set the flag.
 */
#include "game/persistence/UserDBTransaction.h"

#include <exception>

#include "engine/core/Debug.h"
#include "game/persistence/SQLiteDB2.h"

UserDBTransaction::UserDBTransaction(SQLiteDB2* database) : _database(database) {
  if (!_database || !_database->IsOpen()) return;
  try {
    _database->BeginTransaction();
    // The callback holds its own share of the flag, so setting it stays valid even after this
    // object is gone.
    _database->OnRollback([rolledBack = _rolledBack] { *rolledBack = true; });
    _state = State::Open;
  } catch (const std::exception& error) {
    Debug::LogError(std::string("DB: could not begin a transaction: ") + error.what());
    _state = State::Failed;
  }
}

UserDBTransaction::~UserDBTransaction() {
  if (!StillOpen() || _state == State::Unbacked) return;
  Debug::LogError("DB: a transaction was left open and is rolled back");
  _database->AbortTransaction();
}

bool UserDBTransaction::StillOpen() {
  if (_state == State::Open && *_rolledBack) _state = State::Failed;
  return _state == State::Open || _state == State::Unbacked;
}

bool UserDBTransaction::Save(const std::function<void()>& saveOneRecord) {
  if (!StillOpen()) return false;
  saveOneRecord();
  // The save returns nothing; its failure shows only through the rollback flag, hence the second
  // check.
  return StillOpen();
}

bool UserDBTransaction::Commit() {
  // No transaction was begun, so there is none to end.
  if (_state == State::Unbacked) return true;
  if (!StillOpen()) return false;
  try {
    _database->EndTransaction();
    _state = State::Committed;
    return true;
  } catch (const std::exception& error) {
    // The depth is already down: only the rollback is left to send.
    _database->AbortTransaction();
    _state = State::Failed;
    Debug::LogError(std::string("DB: commit failed and was rolled back: ") + error.what());
    return false;
  }
}
