#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

// The configuration file's values a harness starts with, written as JSON:
// `options.configuration = {{"content", {{"packsFolder", folder}}}}` or
// `options.configuration["device"]["platform"] = "LinuxPlayer"`. Held by pointer, so that only
// the tests that write some compile the JSON library (they include <nlohmann/json.hpp>).
class ConfigurationValues {
 public:
  ConfigurationValues();
  ConfigurationValues(const ConfigurationValues& other);
  ConfigurationValues& operator=(const ConfigurationValues& other);
  ConfigurationValues& operator=(nlohmann::json values);
  ~ConfigurationValues();

  nlohmann::json& operator[](const std::string& key);
  nlohmann::json& values() { return *values_; }
  const nlohmann::json& values() const { return *values_; }

 private:
  std::unique_ptr<nlohmann::json> values_;
};
