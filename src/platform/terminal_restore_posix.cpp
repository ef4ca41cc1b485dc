#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include "platform/terminal_restore.h"

namespace framewise {
namespace {

// Back to the terminal's own colours; a terminal keeps what the screen
// clear set long after the program has ended.
constexpr char default_colours[] = "\x1b[0m";

constexpr int ending_signals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// The program's only mutable state with static storage: the signal handler
// below must find what to undo, and a handler can reach nothing else.
volatile sig_atomic_t colours_changed = 0;
volatile sig_atomic_t mode_changed = 0;
volatile sig_atomic_t signals_caught = 0;
termios found_mode;

// Only async-signal-safe calls: this also runs inside a signal handler.
void undo_changes() {
  if (mode_changed) {
    ::tcsetattr(STDIN_FILENO, TCSANOW, &found_mode);
    mode_changed = 0;
  }
  if (colours_changed) {
    ssize_t ignored = ::write(STDOUT_FILENO, default_colours, sizeof default_colours - 1);
    (void)ignored;
    colours_changed = 0;
  }
}

// The terminal is put back, then the signal ends the program as it would
// have without us, so the shell sees it.
void undo_and_reraise(int signal_number) {
  undo_changes();
  ::signal(signal_number, SIG_DFL);
  ::raise(signal_number);
}

// Caught from the first change on: before it, the default action leaves
// nothing to undo.
void catch_ending_signals() {
  if (signals_caught) return;
  signals_caught = 1;
  struct sigaction action {};
  action.sa_handler = undo_and_reraise;
  sigemptyset(&action.sa_mask);
  for (int s : ending_signals) sigaddset(&action.sa_mask, s);
  for (int s : ending_signals) ::sigaction(s, &action, nullptr);
}

}  // namespace

void note_colours_changed() {
  catch_ending_signals();
  colours_changed = 1;
}

bool enter_key_mode() {
  termios found;
  if (::tcgetattr(STDIN_FILENO, &found) != 0) return false;
  // Noted before the change: a signal during the wait must not leave the
  // user's terminal without echo.
  catch_ending_signals();
  found_mode = found;
  mode_changed = 1;
  termios raw = found;
  raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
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

void restore_terminal_as_found() { undo_changes(); }

}  // namespace framewise
