#pragma once
// A load for the timing benchmarks: `--load N` on the command line starts N child processes
// that spin on the processor for the whole run, as other programs do on a busy school PC, and
// stops them when the benchmark ends. Start it before the application object, so that the
// children are forked from a plain process.
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

class BusyLoad {
 public:
  // Reads `--load N` from the arguments (and leaves the rest alone).
  BusyLoad(int argc, char** argv) {
    int n = 0;
    for (int i = 1; i + 1 < argc; ++i)
      if (std::strcmp(argv[i], "--load") == 0) n = std::atoi(argv[i + 1]);
    for (int i = 0; i < n; ++i) {
      const pid_t pid = fork();
      if (pid == 0) Spin();
      if (pid > 0) m_children.push_back(pid);
    }
    std::printf("load: %d busy process%s\n", n, n == 1 ? "" : "es");
    std::fflush(stdout);
  }
  ~BusyLoad() {
    for (pid_t pid : m_children) kill(pid, SIGKILL);
    for (pid_t pid : m_children) waitpid(pid, nullptr, 0);
  }
  BusyLoad(const BusyLoad&) = delete;
  BusyLoad& operator=(const BusyLoad&) = delete;

 private:
  [[noreturn]] static void Spin() {
    // Ends with the benchmark even if it is killed before it can stop its children.
    const pid_t parent = getppid();
    volatile unsigned long n = 0;
    for (;;) {
      for (int i = 0; i < 10000000; ++i) n = n + 1;
      if (getppid() != parent) _exit(0);
    }
  }

  std::vector<pid_t> m_children;
};
