#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>

#include "platform/standard_streams.h"

namespace framewise {
namespace {

termios saved_mode;
struct sigaction saved_actions[4];
constexpr int restored_signals[4] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

void restore_terminal() { ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved_mode); }

// A signal during the wait must not leave the user's terminal without echo.
void restore_and_reraise(int signal_number) {
  restore_terminal();
  ::signal(signal_number, SIG_DFL);
  ::raise(signal_number);
}

bool key_waiting() {
  pollfd input{STDIN_FILENO, POLLIN, 0};
  int ready;
  do {
    ready = ::poll(&input, 1, 0);
  } while (ready < 0 && errno == EINTR);
  // A poll that fails says nothing can be waited on: do not block.
  return ready != 0;
}

void read_one_byte() {
  char key;
  while (::read(STDIN_FILENO, &key, 1) < 0 && errno == EINTR) {
  }
}

void wait_on_terminal() {
  if (::tcgetattr(STDIN_FILENO, &saved_mode) != 0) return;
  struct sigaction action {};
  action.sa_handler = restore_and_reraise;
  sigemptyset(&action.sa_mask);
  for (int i = 0; i < 4; ++i) ::sigaction(restored_signals[i], &action, &saved_actions[i]);

  termios raw = saved_mode;
  raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  if (::tcsetattr(STDIN_FILENO, TCSANOW, &raw) == 0 && !key_waiting()) read_one_byte();

  ::tcsetattr(STDIN_FILENO, TCSANOW, &saved_mode);
  for (int i = 0; i < 4; ++i) ::sigaction(restored_signals[i], &saved_actions[i], nullptr);
}

}  // namespace

void wait_for_key_press() {
  if (standard_input_is_terminal()) {
    wait_on_terminal();
    return;
  }
  // A file that still holds input, or input that has ended, answers at once;
  // only an open pipe with nothing in it is waited on.
  if (!key_waiting()) read_one_byte();
}

}  // namespace framewise
