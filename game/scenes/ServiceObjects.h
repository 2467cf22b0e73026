#pragma once

class GameObject;

// The ads, analytics, level-pack and connectivity services that the level flow and start-up
// report to. Start-up puts them on its object that outlives the loader scene; the game scene
// adds only those it does not find, so tests and tools that open it directly get the whole set.
namespace ServiceObjects {
void AddMissing(GameObject* holder);
}
