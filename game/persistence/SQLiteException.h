#pragma once
#include <stdexcept>

// Every failure of the SQLite access layer, carrying its fixed message; callers decide recovery.
class SQLiteException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
