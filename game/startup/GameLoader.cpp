#include "game/startup/GameLoader.h"

#include <chrono>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/device/Application.h"
#include "engine/time/DateTime.h"
#include "engine/time/Time.h"
#include "game/localisation/LocaleService.h"
#include "game/persistence/DBManager.h"
#include "game/persistence/UserDBManager.h"
#include "game/services/AnalyticsService.h"
#include "game/services/LocalNotificationService.h"
#include "game/services/consent/UserConsentManager.h"
#include "sdk/ads/AdMediation.h"

using Skelvar::Native::LocalNotificationService;
using Vessin::UserConsentManager;

namespace {
constexpr int kTargetFrameRate = 60;
// On a slow device timed waits and animations stretch rather than jump.
constexpr float kMaximumDeltaTime = 0.01666f;

constexpr const char* kTitleReturn24 = "notification_title_return24";
constexpr const char* kTextReturn24 = "notification_text_return24";
constexpr const char* kTitleReturn48 = "notification_title_return48";
constexpr const char* kTextReturn48 = "notification_text_return48";

constexpr int kEveningHour = 20;

// Whole hours from now to the coming evening at 20 o'clock, the minutes carried over; at 20
// itself the next day's evening, one hour short of a day.
int HoursToEvening(int hour) {
  if (hour < kEveningHour) return kEveningHour - hour;
  if (hour == kEveningHour) return 23;
  return 24 + kEveningHour - hour;
}

void AddReminder(int id, const char* titleKey, const char* textKey, std::chrono::seconds delay) {
  const auto& locale = Core::Services::LocaleService::Instance();
  LocalNotificationService::AddNotification(id, locale.GetString(titleKey),
                                            locale.GetString(textKey), delay, Color::white(), "");
}
}  // namespace

GameLoader* GameLoader::instance() {
  if (!_instance) _instance = FindObjectOfType<GameLoader>(true);
  return _instance.get();
}

void GameLoader::OnBeforeSceneLoadRuntimeMethod() { SceneManager::LoadScene(LoaderSceneIndex); }

void GameLoader::Awake() {
  // Game-scene code reads the start-up component, and its end closes the database, so it and the
  // services on its object outlive the change to the game scene.
  DontDestroyOnLoad(gameObject());
}

void GameLoader::Start() { StartCoroutine(StartUpSequence()); }

void GameLoader::OnDestroy() { UserDBManager::Shutdown(); }

Routine GameLoader::StartUpSequence() {
  Application::targetFrameRate = kTargetFrameRate;
  Time::maximumDeltaTime = kMaximumDeltaTime;
  DBManager::Init(this);
  while (!UserDBManager::WasInited()) co_await WaitFrame{};
  StartConsentFlow();
  // Beside the consent flow, not after it: neither waits for the other.
  StartCoroutine(TryGetNotificationsPermission());
}

void GameLoader::StartConsentFlow() {
  UserConsentManager* consent = nullptr;
  try {
    consent = &UserConsentManager::Instance();
  } catch (const Vessin::UserConsentException& e) {
    // Broken consent settings must not keep the player on the load screen for good: the game goes
    // on as for a player who has given no consent.
    Debug::LogError(std::string(e.what()) + " The game starts without the consent flow.");
    OnConsentFlowFinished(false);
    return;
  }
  consent->StartFlow([self = Ref<GameLoader>(this)] {
    if (self) self->OnConsentFlowFinished(UserConsentManager::Instance().GdprConsent());
  });
}

void GameLoader::OnConsentFlowFinished(bool gdprConsent) {
  AdMediation::SetHasUserConsent(gdprConsent);
  AdMediation::SetDoNotSell(false);
  if (auto* analytics = Analytics::AnalyticsService::instance()) {
    analytics->useDelay = true;
    analytics->canBeInited = true;
  } else {
    Debug::LogError("GameLoader: no analytics service in the loaded scenes; none is started");
  }
  asyncSceneLoading = SceneManager::LoadSceneAsync(GameSceneIndex);
}

Routine GameLoader::TryGetNotificationsPermission() {
  co_await LocalNotificationService::RequestNotificationPermission();
  const ::PermissionStatus status = LocalNotificationService::PermissionStatus;
  Debug::LogWarning("Notifications Permission: " + ToString(status));
  if (status == ::PermissionStatus::Allowed) {
    LocalNotificationService::CancelAllLocalNotification();
    LocalNotificationService::CreateNotificationChannel();
    SetNotifications();
  }
  co_await WaitFrame{};
}

void GameLoader::SetNotifications() {
  using std::chrono::hours;
  constexpr hours kDay(24);
  AddReminder(1, kTitleReturn24, kTextReturn24, kDay);
  AddReminder(2, kTitleReturn48, kTextReturn48, 2 * kDay);
  AddReminder(3, kTitleReturn48, kTextReturn48, hours(HoursToEvening(DateTime::Now().Hour())));
  for (int id = 4, days = 7; id <= 12; ++id, days += 7) {
    AddReminder(id, kTitleReturn48, kTextReturn48, days * kDay);
  }
}
