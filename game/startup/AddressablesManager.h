#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/routine/Routine.h"
#include "sdk/content/ContentOperation.h"
#include "sdk/content/ContentSystem.h"

// The level-pack download service. The levels after the built-in ones are published in packs and
// addressed by "Level {0:0000}"; this service starts the content system, downloads the pack that
// follows the player's position in the level order, records in the user record that it is in, and
// loads a downloaded level template on request. The play button and the progress widget follow
// its events.
class AddressablesManager : public Component {
 public:
  static AddressablesManager* Instance();

  // A pack download has begun; true while it is still running when raised.
  Event<bool> LoadStartEvent;
  // The fraction of bytes done, 0 to 1, thinned to rises of more than a tenth.
  Event<float> LoadProgressEvent;
  // The download has ended; true when it succeeded.
  Event<bool> LoadEndEvent;
  // The download failed; always true.
  Event<bool> LoadFailedEvent;
  // The pack needs no download; always true.
  Event<bool> NothingtToLoad;

  int currentLvlvIndexInList = 0;
  std::vector<std::string> loadLevelsList;

  // Builds the next pack's keys and downloads what they need; with listenEvents false none of the
  // events above is raised. Hosted on the caller's component.
  Routine LoadLevelsFromServer(bool listenEvents);
  Routine PreloadAssetsFromServer(std::vector<std::string> keysList, bool listenEvents);
  Routine DownloadAssets(std::vector<std::string> keysList, bool listenEvents);
  const std::vector<std::string>& GetCurrentLevelsToLoad();
  // The keys of the positions from `currentLevel` on, one pack's worth: what
  // GetCurrentLevelsToLoad builds, without keeping it.
  static std::vector<std::string> LevelKeysFrom(int currentLevel);

  // The downloaded template under that key, loaded from the cache only and used only once its
  // files are the ones its pack's manifest lists; a key of a built-in level gives the built-in
  // template when its pack is not downloaded (a random replay asks for early positions by key).
  // None, with the reason logged, otherwise. The handle is kept until ReleaseLvlLoadHandle.
  std::optional<Prefab> LoadServerLevel(const std::string& levelName);
  void ReleaseLvlLoadHandle();

  void Start() override;
  void OnDestroy() override;

 private:
  Routine InitializeContent();
  // The running download that brings in exactly what the keys need, or a new one. Its end is
  // recorded here, whoever started it and whether or not they are still there to see it.
  Content::Operation StartOrJoinDownload(const std::vector<std::string>& keysList);
  void RecordDownloadEnd(const Content::Operation& download);
  // LoadEndEvent, then LoadFailedEvent for a failure, when events are asked for.
  void RaiseEnd(bool succeeded, bool listenEvents);

  struct RunningDownload {
    Content::Operation operation;
    ScopedConnection end;
  };
  std::vector<RunningDownload> _downloads;
  Content::AssetHandle _lvlLoadOperationHandle;
  static inline Ref<AddressablesManager> _Instance;
};
