#pragma once
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

// The display the window tests open their window on: the session's own when $DISPLAY is set,
// otherwise a virtual X server (Xvfb) started for the test and stopped after it. Xvfb reports
// its display number once it accepts clients, so nothing waits on a clock.
class XvfbDisplay {
 public:
  XvfbDisplay() {
    if (const char* display = std::getenv("DISPLAY"); display && *display) return;
    int ready[2];
    if (pipe(ready) != 0) {
      error_ = "cannot make a pipe for Xvfb";
      return;
    }
    pid_ = fork();
    if (pid_ == 0) {
      close(ready[0]);
      const int quiet = open("/dev/null", O_WRONLY);
      dup2(quiet, STDOUT_FILENO);
      dup2(quiet, STDERR_FILENO);
      const std::string fd = std::to_string(ready[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten",
             "tcp", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(ready[1]);
    std::string number;
    char c;
    while (read(ready[0], &c, 1) == 1 && c != '\n') number += c;
    close(ready[0]);
    if (number.empty()) {
      error_ = "Xvfb did not start (install the xvfb package, or run with a display)";
      Stop();
      return;
    }
    setenv("DISPLAY", (":" + number).c_str(), 1);
    started_ = true;
  }
  ~XvfbDisplay() { Stop(); }
  XvfbDisplay(const XvfbDisplay&) = delete;
  XvfbDisplay& operator=(const XvfbDisplay&) = delete;

  bool ready() const { return error_.empty(); }
  const std::string& error() const { return error_; }

 private:
  void Stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
    if (started_) unsetenv("DISPLAY");
    started_ = false;
  }

  pid_t pid_ = -1;
  bool started_ = false;
  std::string error_;
};
