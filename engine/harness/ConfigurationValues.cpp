/*
 * Keeps each configuration's values in a JSON object of its own, deep-copied on every copy.
 */
#include "engine/harness/ConfigurationValues.h"

#include <nlohmann/json.hpp>

ConfigurationValues::ConfigurationValues()
    : values_(std::make_unique<nlohmann::json>(nlohmann::json::object())) {}

// With the copies declared there is no implicit move, so std::move on a configuration copies too
// and values_ stays non-null.
ConfigurationValues::ConfigurationValues(const ConfigurationValues& other)
    : values_(std::make_unique<nlohmann::json>(*other.values_)) {}

ConfigurationValues& ConfigurationValues::operator=(const ConfigurationValues& other) {
  *values_ = *other.values_;
  return *this;
}

ConfigurationValues& ConfigurationValues::operator=(nlohmann::json values) {
  *values_ = std::move(values);
  return *this;
}

ConfigurationValues::~ConfigurationValues() = default;

nlohmann::json& ConfigurationValues::operator[](const std::string& key) { return (*values_)[key]; }
