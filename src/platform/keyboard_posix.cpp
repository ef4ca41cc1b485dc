#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>

#include "platform/standard_streams.h"
#include "platform/terminal_posix.h"

namespace framewise {
namespace {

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
  termios found;
  if (::tcgetattr(STDIN_FILENO, &found) != 0) return;
  // A signal during the wait must not leave the user's terminal without echo.
  note_mode_changed(found);
  termios raw = found;
  raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  if (::tcsetattr(STDIN_FILENO, TCSANOW, &raw) == 0 && !key_waiting()) read_one_byte();

  ::tcsetattr(STDIN_FILENO, TCSANOW, &found);
  note_mode_restored();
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
