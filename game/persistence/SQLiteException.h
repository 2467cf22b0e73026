#pragma once
#include <stdexcept>
#include <string>

// Every failure of the SQLite access layer, carrying its fixed message and, where SQLite gave
// one, its extended result code (0 otherwise), so that callers can tell a damaged file from one
// that cannot be written just now.
class SQLiteException : public std::runtime_error {
 public:
  explicit SQLiteException(const std::string& message, int code = 0)
      : std::runtime_error(message), code_(code) {}

  int code() const { return code_; }

 private:
  int code_;
};
