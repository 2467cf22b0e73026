#pragma once
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

class SQLiteDB2;

// The file behind the user database, opened so that start-up always ends with a usable profile
// and never loses the player's progress on a guess.
//
// Only a file that is plainly no database, fails SQLite's check, or holds something other than
// the game's tables is damage: it is moved aside under a dated name (never deleted) and the last
// good copy is restored, or else a fresh profile starts. A file that cannot be used just now (a
// full disk, an I/O error, a read-only file or folder, another process holding it) is no damage:
// every file stays where it is. The file is then opened on its own (no shared index, so a full
// disk can still be read, and saves retry until there is room), and when even that fails the run
// plays from memory with a copy of the player's progress. A missing or empty file, or one with no
// profile, beside a good copy gets the good copy back.
//
// The journal is a write-ahead log with normal syncing: a save costs no fsync on the frame, and
// an app crash loses no committed save.
class UserDBFile {
 public:
  // The player's progress as the good copy is judged by: a copy is never replaced by a profile
  // that holds less, unless the copy itself is found damaged (and said so).
  struct Progress {
    int levelCompleteCount = 0;
    int currentLevel = 0;
    bool operator<(const Progress& other) const {
      return levelCompleteCount != other.levelCompleteCount
                 ? levelCompleteCount < other.levelCompleteCount
                 : currentLevel < other.currentLevel;
    }
  };

  explicit UserDBFile(std::filesystem::path path);

  // Opens the best source left; false when nothing at all could be opened.
  bool Open(SQLiteDB2& database);
  // The source open in `failed` broke while its tables loaded: closes it, deals with it as the
  // error says and opens the next source in `next`.
  bool Reject(SQLiteDB2& failed, const std::exception& error, SQLiteDB2& next);
  // Copies the open database over the last good copy, after a complete start-up load and after
  // each completed level, unless the copy holds more progress than `progress`.
  void KeepGoodCopy(SQLiteDB2& database, const Progress& progress);
  // The text the good copy holds for a column of a record, if it has the row.
  std::optional<std::string> GoodCopyValue(const std::string& table, int id,
                                           const std::string& column) const;
  // False when this run plays from memory: nothing it saves reaches the disk.
  bool OnDisk() const;

  static std::filesystem::path GoodCopyPath(const std::filesystem::path& path);

 private:
  // In the order they are tried.
  enum class Source { File, FileAlone, GoodCopy, Fresh, Snapshot, Memory, None };
  enum class Failure { Damage, Unavailable };
  struct Problem {
    Failure kind;
    std::string reason;
    // Another process holds the file: opening it alone would fail the same way.
    bool held = false;
  };

  // Empty when the source opened and passed its checks.
  std::optional<Problem> TryOpen(SQLiteDB2& database);
  // Moves on from the current source after its failure.
  void Fail(SQLiteDB2& database, const Problem& problem);
  // Moves the file and its log aside; false, with everything left in place, when it cannot.
  bool MoveAside(const std::filesystem::path& file) const;
  bool RestoreGoodCopy() const;
  // WAL with normal syncing, then SQLite's quick check; alone, without the shared index file.
  static void Configure(SQLiteDB2& database, bool alone);
  // Reads `from` into the in-memory database.
  void OpenSnapshot(SQLiteDB2& database, const std::filesystem::path& from) const;
  // The file is missing or empty (its log too), or holds no profile, while a good copy waits.
  bool GoodCopyShouldReplace(SQLiteDB2* opened) const;
  void LogGoodCopyFailure(const std::string& kind, const std::string& message);

  std::filesystem::path path_;
  Source source_ = Source::File;
  // What the snapshot source reads: the file when it was merely unavailable, else the good copy.
  std::filesystem::path snapshotFrom_;
  // Why the run plays from memory, for its log line.
  std::string memoryReason_;
  // The progress of the copy this run wrote last, so that it is not read back each level.
  std::optional<Progress> writtenProgress_;
  // The kind of the last failure to keep the copy, said once until a copy is written again.
  std::string lastGoodCopyFailure_;
};
