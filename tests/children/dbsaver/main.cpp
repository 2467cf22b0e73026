// Usage: quillane_dbsaver <data folder>
//
// Loads the user database as start-up does, saves again the generation that the user record names
// (a kill may have cut it short), prints "ready <generation> <integrity failed 0|1>", then writes
// generation after generation and prints each generation's number once all its saves have
// returned. Generation g gives, in this order: the user record's levelCount, starsCount and
// hintsCount the value g and isMusic the parity of g; level records 1 to 4 the value g in time,
// hints, error and restarts; a new level record 1000 + g the same; meta layers 0 to 2 the parity.
// Every save is its own transaction, so after a kill each record holds one whole generation.
// Every fourth generation refreshes the good copy, as a completed level does.
#include <unistd.h>

#include <cstdio>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/harness/Harness.h"
#include "game/persistence/DBManager.h"
#include "game/persistence/UserDBManager.h"

namespace {
void Report(const std::string& line) {
  std::string text = line + "\n";
  // Unbuffered, so that a reported generation is one the parent can rely on being saved.
  if (write(STDOUT_FILENO, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
    _exit(3);
  }
}

void SetLevel(UserLevelDataRecord& record, int generation) {
  record.time = static_cast<float>(generation);
  record.hints = generation;
  record.error = generation;
  record.restarts = generation;
  record.Save();
}

void SaveGeneration(int generation) {
  UserRecord& user = UserDBManager::user->Current();
  user.levelCount = generation;
  user.starsCount = SafeInt(generation);
  user.hintsCount = SafeInt(generation);
  user.isMusic = generation % 2 == 0;
  user.Save();
  UserLevelDataTable& levels = *UserDBManager::userLevelData;
  for (int id : {1, 2, 3, 4, 1000 + generation}) {
    UserLevelDataRecord* record = levels.GetObjectById(id);
    SetLevel(record ? *record : levels.MakeNewObject(id), generation);
  }
  for (int layer = 0; layer < 3; ++layer) {
    UserDBManager::userMetaData->SaveMetaData(layer, generation % 2 == 1);
  }
  if (generation % 4 == 0) UserDBManager::KeepGoodCopy();
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <data folder>\n", argv[0]);
    return 2;
  }
  Harness::Options options;
  options.dataFolder = argv[1];
  options.resourceRoots = {std::filesystem::path(QUILLANE_ASSETS_DIR) / "Resources"};
  Harness harness(options);
  Component* host = GameObject::Create("loader")->AddComponent<Component>();
  DBManager::Init(host);
  if (!harness.StepUntil([] { return UserDBManager::WasInited(); }, 100)) return 4;

  bool integrityFailed = false;
  for (WriteableDBTable2* table : UserDBManager::initedTables) {
    integrityFailed = integrityFailed || table->WasAbuseChange();
  }
  int generation = UserDBManager::user->Current().levelCount;
  if (generation > 0) SaveGeneration(generation);
  Report("ready " + std::to_string(generation) + " " + (integrityFailed ? "1" : "0"));
  // Bounded, so that a child whose parent is gone ends by itself.
  for (int n = 0; n < 1'000'000; ++n) {
    SaveGeneration(++generation);
    Report(std::to_string(generation));
  }
  return 0;
}
