#pragma once
#include <string>
#include <vector>

enum class LogType { Log, Warning, Error };

struct LogEntry {
  LogType type;
  std::string message;
};

// The engine's log: plain text lines to stderr, also kept in a capture sink that tests read.
class Debug {
 public:
  static void Log(const std::string& message);
  static void LogWarning(const std::string& message);
  static void LogError(const std::string& message);

  // Writing is safe from any thread; read the captured lines on the main thread.
  static const std::vector<LogEntry>& Captured();
  static void ClearCaptured();
  // True when a captured line of that type contains the text.
  static bool HasLogged(const std::string& text, LogType type);
  static bool HasLogged(const std::string& text);
  // Tests keep stderr quiet; the capture sink still records everything.
  static void SetEcho(bool echo);

  // While a thread holds its lines (a worker running a job), what it logs is kept in `held`
  // instead of written; null writes again. Replay writes held lines, on the main thread.
  static void HoldOnThisThread(std::vector<LogEntry>* held);
  static void Replay(const std::vector<LogEntry>& entries);
};
