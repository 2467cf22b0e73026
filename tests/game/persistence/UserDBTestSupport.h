#pragma once
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/harness/Harness.h"
#include "game/persistence/DBManager.h"
#include "game/persistence/SQLiteDB2.h"
#include "game/persistence/UserDBManager.h"
#include "support/TestPaths.h"

// The bytes of a file, empty when it is missing.
inline std::string Contents(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The file as another program sees it: a connection of its own, apart from the game's.
class RawFile {
 public:
  explicit RawFile(const std::filesystem::path& path) {
    if (sqlite3_open(path.string().c_str(), &db_) != SQLITE_OK)
      ADD_FAILURE() << sqlite3_errmsg(db_);
  }
  ~RawFile() { sqlite3_close(db_); }
  RawFile(const RawFile&) = delete;
  RawFile& operator=(const RawFile&) = delete;

  void Exec(const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
      ADD_FAILURE() << sql << ": " << (error ? error : "");
    }
    sqlite3_free(error);
  }

  // The first column of every row, as text (NULL as "<null>").
  std::vector<std::string> Column(const std::string& sql) {
    std::vector<std::string> values;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
      ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db_);
      return values;
    }
    while (sqlite3_step(statement) == SQLITE_ROW) {
      const auto* text = sqlite3_column_text(statement, 0);
      values.push_back(text ? reinterpret_cast<const char*>(text) : "<null>");
    }
    sqlite3_finalize(statement);
    return values;
  }

  std::optional<std::string> Value(const std::string& table, int id, const std::string& field) {
    auto values = Column("SELECT value FROM " + table + " WHERE id = " + std::to_string(id) +
                         " AND field = '" + field + "'");
    if (values.empty()) return std::nullopt;
    return values.front();
  }

  std::vector<std::string> FieldsOf(const std::string& table, int id) {
    return Column("SELECT field FROM " + table + " WHERE id = " + std::to_string(id) +
                  " ORDER BY field");
  }

 private:
  sqlite3* db_ = nullptr;
};

// Every statement a connection runs, with its bound values written in, in order.
class StatementTrace {
 public:
  explicit StatementTrace(sqlite3* db) : db_(db) {
    sqlite3_trace_v2(db_, SQLITE_TRACE_STMT, &StatementTrace::OnStatement, this);
  }
  ~StatementTrace() { sqlite3_trace_v2(db_, 0, nullptr, nullptr); }
  StatementTrace(const StatementTrace&) = delete;
  StatementTrace& operator=(const StatementTrace&) = delete;

  std::vector<std::string> statements;

 private:
  static int OnStatement(unsigned, void* self, void* statement, void* sql) {
    // Statements that triggers run arrive as "-- " comments; only the game's own count.
    if (std::string(static_cast<const char*>(sql)).starts_with("--")) return 0;
    char* expanded = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(statement));
    static_cast<StatementTrace*>(self)->statements.emplace_back(expanded ? expanded : "");
    sqlite3_free(expanded);
    return 0;
  }

  sqlite3* db_;
};

// A run of the game with the user database loading as start-up loads it; a new run on the same
// data folder is a restart.
class UserDBRunTest : public ::testing::Test {
 protected:
  void SetUp() override { dataFolder = TestPaths::FreshDir("userdb"); }
  void TearDown() override { harness.reset(); }

  std::filesystem::path DbPath() const { return dataFolder / "user.db"; }

  // The files moved aside as damaged (the database, its log, a good copy), by name.
  std::vector<std::string> AsideFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder)) {
      const std::string name = entry.path().filename().string();
      if (name.find(".damaged-") != std::string::npos) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  // Starts a run without loading the database.
  void StartRun() {
    harness.reset();
    Harness::Options options;
    options.dataFolder = dataFolder;
    options.resourceRoots = {TestPaths::Assets() / "Resources",
                             TestPaths::Generated() / "Resources"};
    harness = std::make_unique<Harness>(options);
    host = GameObject::Create("loader")->AddComponent<Component>();
  }

  // Starts a run and steps until the database is ready (eleven frames after DBManager::Init).
  void StartRunAndLoad() {
    StartRun();
    DBManager::Init(host);
    ASSERT_TRUE(harness->StepUntil([] { return UserDBManager::WasInited(); }, 30));
  }

  void EndRun() { harness.reset(); }

  std::filesystem::path dataFolder;
  std::unique_ptr<Harness> harness;
  Component* host = nullptr;
};
