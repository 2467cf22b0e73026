#pragma once

class DifferencesLevel;

// Puts the first-level tutorial on a copy of the first level's template, with its script's
// differences and pacing.
namespace FirstLevelTutorial {
void Add(DifferencesLevel* level);
}
