#pragma once
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/routine/Routine.h"
#include "game/startup/LevelPackCatalogue.h"

// The levels after the built-in ones, published in packs and addressed by "Level {0:0000}". The
// packs are read from a folder on disk (configuration "content.packsFolder"), not downloaded
// yet: bringing a pack in means checking every file of its levels against the manifest.
class AddressablesManager : public Component {
 public:
  static AddressablesManager* Instance();

  Event<bool> LoadStartEvent;
  Event<float> LoadProgressEvent;
  Event<bool> LoadEndEvent;
  Event<bool> LoadFailedEvent;
  Event<bool> NothingtToLoad;

  int currentLvlvIndexInList = 0;
  std::vector<std::string> loadLevelsList;

  // Brings in the pack that follows the player's position; with listenEvents false it raises
  // none of the events above. Hosted on the caller's component.
  Routine LoadLevelsFromServer(bool listenEvents);
  const std::vector<std::string>& GetCurrentLevelsToLoad();
  // The template under that key, once its files are checked (a built-in level when no pack holds
  // the key); none, with the reason logged, for an unknown key or files that are not the
  // published ones.
  std::optional<Prefab> LoadServerLevel(const std::string& levelName);
  void ReleaseLvlLoadHandle() { _lvlLoadOperationHandle.reset(); }

 private:
  Routine DownloadAssets(std::vector<std::string> keysList, bool listenEvents);
  const LevelPackCatalogue& Catalogue();
  // The packs that hold the keys, each once; a pack comes in whole, as one download.
  std::vector<std::filesystem::path> PacksOf(const std::vector<std::string>& keysList);
  // Bytes of the keys' packs not brought in yet in this run.
  std::uintmax_t DownloadSize(const std::vector<std::string>& keysList);

  std::optional<LevelPackCatalogue> _catalogue;
  std::set<std::filesystem::path> _packsIn;
  std::optional<std::string> _lvlLoadOperationHandle;
  static inline Ref<AddressablesManager> _Instance;
};
