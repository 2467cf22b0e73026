#pragma once
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// What the analytics SDK stand-ins were asked to send, as a collector would receive it. Every
// call is kept in memory for tests (the SDK, the call, the event it carries if any, its
// parameters in order with their types, the frame, and one sequence number across all SDKs so
// that their order can be told), and appended as one JSON line to
// "analytics/<sdk>.jsonl" in the data folder, so that a person can read what the game sent. Safe
// from any thread: an SDK's continuation may run on a worker.
namespace AnalyticsRecorder {
struct Call {
  std::string sdk;
  std::string call;
  // The event name for calls that send one; empty otherwise.
  std::string event;
  nlohmann::ordered_json parameters;
  uint64_t frame = 0;
  uint64_t sequence = 0;
};

void Record(const std::string& sdk, const std::string& call, const std::string& event,
            nlohmann::ordered_json parameters);
// This run's calls, oldest first (a copy: a worker may be adding).
std::vector<Call> Calls();
// This run's calls that carry that event, from every SDK.
std::vector<Call> Events(const std::string& event);
std::filesystem::path FileOf(const std::string& sdk);
}  // namespace AnalyticsRecorder
