#pragma once
#include <string>

// Where an animator stands in its current state. normalizedTime counts whole plays: a looping
// state at 2.25 is a quarter into its third loop; a finished one-shot state stays above 1.
struct AnimatorStateInfo {
  std::string name;
  float length = 0;
  float normalizedTime = 0;
  bool loop = false;

  // The state's name, also in its full form "Base Layer.<name>".
  bool IsName(const std::string& stateName) const {
    return !name.empty() && (stateName == name || stateName == "Base Layer." + name);
  }
};
