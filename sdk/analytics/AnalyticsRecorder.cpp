/*
 * Keeps each recorded analytics call twice: in memory for queries, and as one JSON line in a file
 * per SDK. A single mutex guards the list, the counter and the set of failed files, so Record may
 * be called from several threads. An engine reset empties the memory but leaves the files.
 */
#include "sdk/analytics/AnalyticsRecorder.h"

#include <fstream>
#include <mutex>
#include <set>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/device/Application.h"
#include "engine/time/Time.h"

namespace {
struct RecorderState {
  std::mutex lock;
  std::vector<AnalyticsRecorder::Call> calls;
  uint64_t sequence = 0;
  // Each unwritable file is said once a run.
  std::set<std::string> failedFiles;
};

void Reset();

RecorderState& S() {
  static const bool hooked = (Engine::AddResetHook(&Reset), true);
  (void)hooked;
  static RecorderState state;
  return state;
}

void Reset() {
  RecorderState& state = S();
  // Fields are cleared one by one because the mutex makes the struct unassignable.
  const std::lock_guard<std::mutex> guard(state.lock);
  state.calls.clear();
  state.sequence = 0;
  state.failedFiles.clear();
}

// A full disk or a read-only folder loses the file's line, never the game's run.
void Append(RecorderState& state, const AnalyticsRecorder::Call& call) {
  const std::filesystem::path file = AnalyticsRecorder::FileOf(call.sdk);
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  nlohmann::ordered_json line;
  line["sequence"] = call.sequence;
  line["frame"] = call.frame;
  line["call"] = call.call;
  if (!call.event.empty()) line["event"] = call.event;
  line["parameters"] = call.parameters;
  // Append mode keeps lines from earlier runs, so sequence numbers can repeat within a file.
  std::ofstream out(file, std::ios::app);
  out << line.dump() << '\n';
  out.flush();
  // The insert succeeds just once per path, which limits the error to the first failure.
  if (!out && state.failedFiles.insert(file.string()).second) {
    Debug::LogError("Analytics: cannot write " + file.string() + "; its lines are not kept");
  }
}
}  // namespace

namespace AnalyticsRecorder {
void Record(const std::string& sdk, const std::string& call, const std::string& event,
            nlohmann::ordered_json parameters) {
  RecorderState& state = S();
  const std::lock_guard<std::mutex> guard(state.lock);
  // The counter is shared by all SDKs: calls to a, b, a get 1, 2, 3, so a's file holds 1 and 3.
  // Numbering and writing under one lock keeps each file in sequence order.
  Call recorded{sdk, call, event, std::move(parameters), Time::frameCount, ++state.sequence};
  Append(state, recorded);
  state.calls.push_back(std::move(recorded));
}

std::vector<Call> Calls() {
  RecorderState& state = S();
  const std::lock_guard<std::mutex> guard(state.lock);
  // Returns a copy made under the lock, so callers can read it while recording goes on.
  return state.calls;
}

std::vector<Call> Events(const std::string& event) {
  std::vector<Call> found;
  // Takes no lock here, since Calls() locks the non-recursive mutex itself. Moving entries out
  // touches just the copy.
  for (auto& call : Calls()) {
    if (call.event == event) found.push_back(std::move(call));
  }
  return found;
}

std::filesystem::path FileOf(const std::string& sdk) {
  return std::filesystem::path(Application::persistentDataPath()) / "analytics" / (sdk + ".jsonl");
}
}  // namespace AnalyticsRecorder
