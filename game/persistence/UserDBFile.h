#pragma once
#include <filesystem>
#include <string>

class SQLiteDB2;

// The file behind the user database, opened so that start-up always ends with a usable profile.
// The file itself is used when it opens and passes SQLite's quick check; a file that does not is
// moved aside under a dated name (never deleted) and the last good copy is restored, or else a
// fresh profile starts; when even that fails, or another process holds the file, the run keeps
// its profile in memory only. The journal is a write-ahead log with normal syncing: a save costs
// no fsync on the frame, and an app crash loses no committed save.
class UserDBFile {
 public:
  explicit UserDBFile(std::filesystem::path path);

  // Opens the best source left; false when nothing at all could be opened.
  bool Open(SQLiteDB2& database);
  // The file open in `failed` broke while its tables loaded: closes it, moves it aside and opens
  // the next source in `next`.
  bool Reject(SQLiteDB2& failed, const std::string& reason, SQLiteDB2& next);
  // After a complete start-up load, keeps a copy of the file as the last good one.
  void KeepGoodCopy(SQLiteDB2& database) const;

  static std::filesystem::path GoodCopyPath(const std::filesystem::path& path);

 private:
  // In the order they are tried.
  enum class Source { File, GoodCopy, Fresh, Memory, None };

  // Empty when the source opened and passed its check; otherwise what went wrong.
  std::string TryOpen(SQLiteDB2& database);
  void Fail(SQLiteDB2& database, const std::string& reason);
  void MoveAside() const;
  static void Configure(SQLiteDB2& database);

  std::filesystem::path path_;
  Source source_ = Source::File;
};
