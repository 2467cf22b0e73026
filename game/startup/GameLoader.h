#pragma once
#include <optional>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/foundation/MusicController.h"

// Start-up, on the loader scene: fixes the frame pacing, starts the player's database, and once
// the data is ready runs the consent flow and, beside it, the notification permission; when
// consent is settled it loads the game scene. It then lives as long as the app: game code
// reaches the music through it, and its end closes the database.
class GameLoader : public Component {
 public:
  static constexpr int LoaderSceneIndex = 0;
  static constexpr int GameSceneIndex = 1;

  // The one start-up component, searched for again when the one held has been destroyed; null
  // when no loaded scene has one.
  static GameLoader* instance();

  // Set on the scene object.
  Ref<::MusicController> MusicController;
  // The load of the game scene; none until the consent flow has finished.
  std::optional<AsyncOperation> asyncSceneLoading;

  // To run once after the engine starts and before its first scene: whatever scene the platform
  // would open, the loader scene comes first.
  static void OnBeforeSceneLoadRuntimeMethod();

  // Asks for the notification permission and, when it is granted, replaces every reminder.
  Routine TryGetNotificationsPermission();
  // The twelve reminders, counted from now.
  void SetNotifications();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Routine StartUpSequence();
  void StartConsentFlow();
  // With the player's stored answer to the consent popup.
  void OnConsentFlowFinished(bool gdprConsent);

  static inline Ref<GameLoader> _instance;
};
