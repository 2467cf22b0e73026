#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Debug.h"

// Runs the engine on the headless backend for tests: a fixed frame step, a data folder of its
// own, a settable wall clock and a quiet, captured log. One harness at a time.
class Harness {
 public:
  struct Options {
    std::filesystem::path dataFolder;  // required: every test gets a fresh folder
    std::vector<std::filesystem::path> resourceRoots;
    double frameDelta = 1.0 / 60.0;
    nlohmann::json configuration = nlohmann::json::object();
    bool echoLog = false;
  };

  explicit Harness(Options options);
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  void Step(int frames = 1);
  // Steps whole frames until at least `seconds` of unscaled time have passed.
  void StepSeconds(double seconds);
  // Steps until the predicate holds, at most maxFrames; true when it held.
  bool StepUntil(const std::function<bool()>& predicate, int maxFrames);
  void SetFrameDelta(double seconds);
  void Pause();
  void Resume();

  const std::vector<LogEntry>& Log() const { return Debug::Captured(); }
  bool Logged(const std::string& text) const { return Debug::HasLogged(text); }
  bool LoggedError(const std::string& text) const { return Debug::HasLogged(text, LogType::Error); }
  const std::filesystem::path& dataFolder() const { return options_.dataFolder; }
  HeadlessBackend& backend() { return *backend_; }

 private:
  Options options_;
  HeadlessBackend* backend_;
};
