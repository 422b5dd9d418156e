// Child processes for end-to-end tests: the demo program, Xvfb, xdotool.
// Every child is killed when its object goes away, so a failing test leaves
// nothing running.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace pvtest {

class ChildProcess {
 public:
  ChildProcess() = default;
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Starts argv[0] (searched in PATH) with extra environment entries
  // ("NAME=value") and its output (stdout and stderr) sent to outputPath
  // ("" = /dev/null). False when it cannot be started.
  bool Start(const std::vector<std::string>& argv, const std::vector<std::string>& env = {},
             const std::string& outputPath = "");
  bool running();
  // Waits up to timeoutMs; false when it is still running then.
  bool Wait(int timeoutMs);
  // SIGTERM, a grace period, then SIGKILL; reaps it.
  void Stop(int graceMs = 2000);
  // The exit status once it ended (-1 for killed by a signal).
  int exitCode() const { return exitCode_; }
  pid_t pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
  bool reaped_ = false;
  int exitCode_ = -1;
};

struct RunResult {
  bool started = false;
  bool timedOut = false;
  int exitCode = -1;
  std::string output;  // stdout and stderr together
};
// Runs a program to its end, killed after timeoutMs.
RunResult Run(const std::vector<std::string>& argv, const std::vector<std::string>& env = {},
              int timeoutMs = 60000);

// True when a program of that name is found in PATH.
bool ProgramExists(const std::string& name);
// A new empty folder under the system's temporary folder.
std::string MakeTempDir(const std::string& prefix);
std::string ReadFile(const std::string& path);

}  // namespace pvtest
