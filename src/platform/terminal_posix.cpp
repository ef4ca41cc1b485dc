#include "platform/terminal_posix.h"

#include <signal.h>
#include <unistd.h>

#include "platform/standard_streams.h"

namespace framewise {
namespace {

// Back to the terminal's own colours; a terminal keeps what the screen
// clear set long after the program has ended.
constexpr char default_colours[] = "\x1b[0m";

volatile sig_atomic_t colours_changed = 0;
volatile sig_atomic_t mode_changed = 0;
termios found_mode;

constexpr int ending_signals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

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

void catch_ending_signals() {
  static bool caught = false;
  if (caught) return;
  caught = true;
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

void note_mode_changed(const termios& found) {
  catch_ending_signals();
  found_mode = found;
  mode_changed = 1;
}

void note_mode_restored() { mode_changed = 0; }

void restore_terminal() { undo_changes(); }

}  // namespace framewise
