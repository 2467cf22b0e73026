/*
 * Answers questions about the app and the device, mostly from the configuration first, then from
 * the environment or a fixed default. Language and culture share one reading of the locale
 * variables. Reachability, the opened addresses and the opener live in a single state object that
 * is made on first use and cleared by Reset.
 */
#include "engine/device/Application.h"

#include <cstdlib>
#include <optional>

#include "engine/core/Configuration.h"
#include "engine/core/Debug.h"

namespace {
struct AppState {
  // Empty until a value is set; internetReachability then reports a local network.
  std::optional<NetworkReachability> reachability;
  std::vector<std::string> opened;
  Application::UrlOpener opener = nullptr;
};
AppState& S() {
  static AppState state;
  return state;
}

// "de_AT.UTF-8" -> "de-AT"; "C" and "POSIX" carry no language.
std::string LocaleFromEnvironment() {
  // The first variable that is set and not empty decides. If it is "C" or "POSIX" the answer is
  // empty, and later variables are not tried.
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(var);
    if (!value || !*value) continue;
    std::string s = value;
    s = s.substr(0, s.find('.'));
    // A modifier goes the same way as the encoding: "de_AT@euro" becomes "de-AT". Without an "@"
    // the whole text stays.
    s = s.substr(0, s.find('@'));
    if (s == "C" || s == "POSIX") return "";
    for (char& c : s) {
      if (c == '_') c = '-';
    }
    return s;
  }
  return "";
}
}  // namespace

std::string Application::persistentDataPath() {
  if (auto folder = Configuration::Find("dataFolder")) return *folder;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    return std::string(xdg) + "/quillane";
  }
  const char* home = std::getenv("HOME");
  return std::string(home ? home : ".") + "/.local/share/quillane";
}

std::string Application::version() { return Configuration::GetString("app.version", "1.0.0"); }

std::string Application::identifier() {
  return Configuration::GetString("app.identifier", "com.quillane.differences");
}

SystemLanguage Application::systemLanguage() {
  if (auto configured = Configuration::Find("device.language")) {
    return ParseSystemLanguage(*configured);
  }
  const std::string culture = LocaleFromEnvironment();
  if (culture.empty()) return SystemLanguage::English;
  const std::string lang = culture.substr(0, culture.find('-'));
  // The bare code would parse as plain Chinese, so the script is chosen here from the rest of the
  // name: "zh-TW" gives ChineseTraditional, "zh-CN" and "zh" alone give ChineseSimplified.
  if (lang == "zh") {
    const bool traditional = culture.find("TW") != std::string::npos ||
                             culture.find("HK") != std::string::npos ||
                             culture.find("Hant") != std::string::npos;
    return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
  }
  return ParseSystemLanguage(lang);
}

RuntimePlatform Application::platform() {
  // A name other than the two tested below counts as Android, so isMobilePlatform is true unless
  // LinuxPlayer is configured.
  const std::string p = Configuration::GetString("device.platform", "Android");
  if (p == "IPhonePlayer") return RuntimePlatform::IPhonePlayer;
  if (p == "LinuxPlayer") return RuntimePlatform::LinuxPlayer;
  return RuntimePlatform::Android;
}

bool Application::isMobilePlatform() { return platform() != RuntimePlatform::LinuxPlayer; }

NetworkReachability Application::internetReachability() {
  return S().reachability.value_or(NetworkReachability::ReachableViaLocalAreaNetwork);
}

void Application::SetInternetReachability(NetworkReachability reachability) {
  S().reachability = reachability;
}

void Application::OpenURL(const std::string& url) {
  // Recorded before the opener is called, so the list is filled even when no opener is set.
  S().opened.push_back(url);
  if (S().opener) S().opener(url);
}

const std::vector<std::string>& Application::OpenedURLs() { return S().opened; }
void Application::SetUrlOpener(UrlOpener opener) { S().opener = opener; }

void Application::Reset() {
  // The opener outlives a reset; reachability and the recorded addresses do not.
  UrlOpener opener = S().opener;
  S() = AppState();
  S().opener = opener;
  targetFrameRate = -1;
}

std::string CultureInfo::CurrentCultureName() {
  if (auto configured = Configuration::Find("device.culture")) return *configured;
  return LocaleFromEnvironment();
}
