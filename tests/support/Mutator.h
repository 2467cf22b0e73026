#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

// Makes broken variants of a well-formed input, as a careless editor, a failed download or an
// attacker would: bytes flipped, cut, doubled or spliced with JSON tokens and numbers at the edges
// of their types, and, on the parsed document, a value swapped for one of another kind, an extreme
// number, a deep nesting or a huge text, or a key dropped. Reproducible from its seed.
class Mutator {
 public:
  explicit Mutator(std::uint64_t seed) : random_(seed) {}

  // One to a few mutations of the input, chosen at random between bytes and structure.
  std::string Mutate(const std::string& input);

 private:
  std::string MutateBytes(std::string text);
  std::string MutateStructure(const std::string& text);
  void MutateNode(nlohmann::json& node, int depth);
  nlohmann::json OddValue();
  const char* Token();
  int Below(int bound);

  std::mt19937_64 random_;
};
