#pragma once
#include <nlohmann/json.hpp>

// The configuration the game ships with (quillane.json at the repository's root: the SDK keys),
// for tests that run the services as the game does.
namespace ShippedConfiguration {
nlohmann::json Values();
}
