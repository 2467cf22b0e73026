#pragma once
#include <string>

class SystemInfo {
 public:
  // Made once per data folder and stored there, so it survives restarts.
  static std::string deviceUniqueIdentifier();
  static std::string deviceModel();
  static std::string operatingSystem();
  static void Reset();
};
