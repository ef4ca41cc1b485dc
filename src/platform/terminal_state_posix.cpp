#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cstddef>

#include "platform/ending_signals.h"
#include "platform/terminal_state.h"

namespace framewise {
namespace {

// Back to the terminal's own colours; a terminal keeps what the screen
// clear set long after the program has ended.
constexpr char default_colours[] = "\x1b[0m";
// The colours the screen clear sets, set again when a stopped program goes
// on.
constexpr char program_colours[] = "\x1b[0;37;40m";
constexpr char line_end[] = "\r\n";

// Mutable state with static storage: the signal handlers must find what to
// undo, and a handler can reach nothing else.
volatile sig_atomic_t colours_changed = 0;
volatile sig_atomic_t mode_changed = 0;
volatile sig_atomic_t line_open = 0;
termios found_mode;

void write_out(const char* bytes, std::size_t size) {
  ssize_t ignored = ::write(STDOUT_FILENO, bytes, size);
  (void)ignored;
}

termios key_mode(const termios& found) {
  termios raw = found;
  raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  return raw;
}

}  // namespace

void note_colours_changed() {
  catch_ending_signals();
  colours_changed = 1;
}

void note_line_open(bool open) {
  if (open) catch_ending_signals();
  line_open = open ? 1 : 0;
}

bool enter_key_mode() {
  termios found;
  if (::tcgetattr(STDIN_FILENO, &found) != 0) return false;
  // Noted before the change: a signal during the wait must not leave the
  // user's terminal without echo.
  catch_ending_signals();
  found_mode = found;
  mode_changed = 1;
  termios raw = key_mode(found);
  if (::tcsetattr(STDIN_FILENO, TCSANOW, &raw) != 0) {
    leave_key_mode();
    return false;
  }
  return true;
}

void leave_key_mode() {
  termios found = found_mode;
  ::tcsetattr(STDIN_FILENO, TCSANOW, &found);
  mode_changed = 0;
}

// The colours are reset before the line end, so that a line the terminal
// scrolls in does not take the program's background.
void restore_terminal_as_found() {
  if (mode_changed) {
    ::tcsetattr(STDIN_FILENO, TCSANOW, &found_mode);
    mode_changed = 0;
  }
  if (colours_changed) {
    write_out(default_colours, sizeof default_colours - 1);
    colours_changed = 0;
  }
  if (line_open) {
    write_out(line_end, sizeof line_end - 1);
    line_open = 0;
  }
}

TerminalLoan lend_terminal() {
  const TerminalLoan lent{mode_changed != 0, colours_changed != 0};
  if (lent.mode) ::tcsetattr(STDIN_FILENO, TCSANOW, &found_mode);
  if (lent.colours) write_out(default_colours, sizeof default_colours - 1);
  return lent;
}

void take_terminal_back(TerminalLoan lent) {
  if (lent.mode) {
    termios raw = key_mode(found_mode);
    ::tcsetattr(STDIN_FILENO, TCSANOW, &raw);
  }
  if (lent.colours) write_out(program_colours, sizeof program_colours - 1);
}

}  // namespace framewise
