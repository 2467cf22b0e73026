#pragma once
#include <string>
#include <vector>

#include "engine/device/SystemLanguage.h"

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };
enum class RuntimePlatform { Android, IPhonePlayer, LinuxPlayer };

// Facts about the app and the device. Every value can be overridden through the configuration
// ("device.*", "app.*", "dataFolder") so that tests and screenshots see a chosen device.
class Application {
 public:
  static std::string persistentDataPath();
  static std::string version();
  static std::string identifier();
  static SystemLanguage systemLanguage();
  static RuntimePlatform platform();
  static bool isMobilePlatform();
  static NetworkReachability internetReachability();
  static void SetInternetReachability(NetworkReachability reachability);

  static inline int targetFrameRate = -1;

  // Hands the address to the platform's opener; every call is also recorded for tests.
  static void OpenURL(const std::string& url);
  static const std::vector<std::string>& OpenedURLs();
  using UrlOpener = void (*)(const std::string& url);
  static void SetUrlOpener(UrlOpener opener);

  static void Reset();
};

// The current culture's name ("de-AT"), from the configuration or the environment's locale.
class CultureInfo {
 public:
  static std::string CurrentCultureName();
};
