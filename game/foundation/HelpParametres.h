#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>

// Support mail and web links; every text is set by the settings asset alone.
struct HelpParametres {
  std::string androidGameAccountName;
  std::string iosGameAccountName;
  std::string emailAddress;
  std::string emailSubject;
  std::string emailBody;
  std::string termsUrl;
  std::string privacyUrl;
  std::string agreementUrl;

  void Deserialize(const nlohmann::json& stored);

  // Editor action: fills the loaded settings asset's help record with the publisher's details.
  // The game itself never runs it; nothing happens when the asset is missing.
  static void UpdateHelpParametres();
};
