/*
 * Sends each log line either to a list held by the calling thread or, under one lock, to stderr
 * and the shared capture sink. Held lines reach the sink only when their owner passes them to
 * Replay.
 */
#include "engine/core/Debug.h"

#include <cstdio>
#include <mutex>

namespace {
std::vector<LogEntry>& Sink() {
  static std::vector<LogEntry> sink;
  return sink;
}
bool& Echo() {
  static bool echo = true;
  return echo;
}
// A platform continuation may log from a worker thread.
std::mutex& Lock() {
  static std::mutex lock;
  return lock;
}
// Long runs (autoplay, soak tests) must not grow the sink without bound.
constexpr size_t kMaxCaptured = 100000;
// One pointer per thread, so a worker holding its lines does not affect what other threads log.
thread_local std::vector<LogEntry>* heldLines = nullptr;

void Write(LogType type, const std::string& message) {
  // Held lines need no lock and are neither echoed nor found by HasLogged until replayed.
  if (heldLines) {
    heldLines->push_back({type, message});
    return;
  }
  const std::lock_guard<std::mutex> guard(Lock());
  if (Echo()) {
    const char* prefix = type == LogType::Error     ? "[error] "
                         : type == LogType::Warning ? "[warning] "
                                                    : "";
    std::fprintf(stderr, "%s%s\n", prefix, message.c_str());
  }
  auto& sink = Sink();
  // At 100000 lines the oldest 50000 go in one erase, so the costly shift of the rest happens
  // rarely instead of on every further line.
  if (sink.size() >= kMaxCaptured) sink.erase(sink.begin(), sink.begin() + kMaxCaptured / 2);
  sink.push_back({type, message});
}
}  // namespace

void Debug::Log(const std::string& message) { Write(LogType::Log, message); }
void Debug::LogWarning(const std::string& message) { Write(LogType::Warning, message); }
void Debug::LogError(const std::string& message) { Write(LogType::Error, message); }
const std::vector<LogEntry>& Debug::Captured() { return Sink(); }
void Debug::ClearCaptured() {
  const std::lock_guard<std::mutex> guard(Lock());
  Sink().clear();
}
void Debug::SetEcho(bool echo) { Echo() = echo; }
// The list is borrowed: it must outlive the hold, which ends with a null call.
void Debug::HoldOnThisThread(std::vector<LogEntry>* held) { heldLines = held; }

void Debug::Replay(const std::vector<LogEntry>& entries) {
  // Passes through Write, so on a thread that is itself holding, the lines move to its list.
  for (const auto& e : entries) Write(e.type, e.message);
}

bool Debug::HasLogged(const std::string& text, LogType type) {
  const std::lock_guard<std::mutex> guard(Lock());
  for (const auto& e : Sink()) {
    if (e.type == type && e.message.find(text) != std::string::npos) return true;
  }
  return false;
}

bool Debug::HasLogged(const std::string& text) {
  const std::lock_guard<std::mutex> guard(Lock());
  for (const auto& e : Sink()) {
    if (e.message.find(text) != std::string::npos) return true;
  }
  return false;
}
