#include "shell/end_signals.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

#include "shell/window_frame.h"

namespace {

// A signal writes to the first socket; the event loop watches the second.
int g_wakeUp[2] = {-1, -1};

// Runs at any point of the program, so it does nothing but write (which is safe there).
void OnTerminationSignal(int) {
  const int savedErrno = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(g_wakeUp[0], &byte, 1);
  errno = savedErrno;
}

void Catch(int signal) {
  struct sigaction action {};
  action.sa_handler = &OnTerminationSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ::sigaction(signal, &action, nullptr);
}

void ReadAllAndEnd() {
  char bytes[16];
  while (::read(g_wakeUp[1], bytes, sizeof bytes) > 0) {
  }
  EndProgram();
}

}  // namespace

void CatchTerminationSignals() {
  if (g_wakeUp[0] >= 0) return;
  // Non-blocking both ways: a burst of signals must never stall the handler or the loop.
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, g_wakeUp) != 0) return;
  Catch(SIGTERM);
  Catch(SIGINT);
}

void EndProgramOnSignals() {
  static bool handedOver = false;
  if (handedOver) return;
  CatchTerminationSignals();
  if (g_wakeUp[1] < 0) return;
  handedOver = true;
  // A signal that came before is waiting in the socket: the notifier acts on it at once.
  auto* notifier =
      new QSocketNotifier(g_wakeUp[1], QSocketNotifier::Read, QCoreApplication::instance());
  QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] { ReadAllAndEnd(); });
}
