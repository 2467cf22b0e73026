/*
 * Reads the shipped settings for tests, reporting a bad file as a test failure.
 */
#include "support/ShippedConfiguration.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/TestPaths.h"

namespace ShippedConfiguration {
nlohmann::json Values() {
  std::ifstream in(TestPaths::Assets().parent_path() / "quillane.json");
  // With exceptions off, a missing or malformed file yields a discarded value.
  auto values = nlohmann::json::parse(in, nullptr, false);
  if (values.is_discarded() || !values.is_object()) {
    ADD_FAILURE() << "quillane.json at the repository's root is missing or not a JSON object";
    return nlohmann::json::object();
  }
  return values;
}
}  // namespace ShippedConfiguration
