#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>

#include "platform/key_wait.h"
#include "platform/standard_streams.h"
#include "platform/terminal_state.h"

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

// The standard input's read waits as a blocking read would, also on input
// set not to block; a read error just ends the wait.
void read_one_byte() {
  char key;
  read_standard_input(&key, 1);
}

}  // namespace

void wait_for_key_press() {
  if (standard_input_is_terminal()) {
    if (!enter_key_mode()) return;
    if (!key_waiting()) {
      read_one_byte();
      // An arrow or an accented letter sends several bytes: the rest is
      // dropped, not left for the shell to read as typed text.
      ::tcflush(STDIN_FILENO, TCIFLUSH);
    }
    leave_key_mode();
    return;
  }
  // A file that still holds input, or input that has ended, answers at once;
  // only an open pipe with nothing in it is waited on.
  if (!key_waiting()) read_one_byte();
}

}  // namespace framewise
