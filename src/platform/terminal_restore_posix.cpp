#include <errno.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cstddef>

#include "platform/terminal_restore.h"
#include "platform/unfinished_file.h"

namespace framewise {
namespace {

// Back to the terminal's own colours; a terminal keeps what the screen
// clear set long after the program has ended.
constexpr char default_colours[] = "\x1b[0m";
// The colours the screen clear sets, set again when a stopped program goes
// on.
constexpr char program_colours[] = "\x1b[0;37;40m";
constexpr char line_end[] = "\r\n";

constexpr int ending_signals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

sigset_t ending_signal_set() {
  sigset_t set;
  sigemptyset(&set);
  for (int s : ending_signals) sigaddset(&set, s);
  return set;
}

// Mutable state with static storage: the signal handlers below must find
// what to undo, and a handler can reach nothing else.
volatile sig_atomic_t colours_changed = 0;
volatile sig_atomic_t mode_changed = 0;
volatile sig_atomic_t line_open = 0;
volatile sig_atomic_t signals_caught = 0;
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

// Only async-signal-safe calls: this also runs inside a signal handler. The
// colours are reset before the line end, so that a line the terminal
// scrolls in does not take the program's background.
void undo_changes() {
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

// The terminal is put back and the unfinished script removed, then the
// signal ends the program as it would have without us, so the shell sees it.
void undo_and_reraise(int signal_number) {
  undo_changes();
  remove_unfinished_file();
  ::signal(signal_number, SIG_DFL);
  ::raise(signal_number);
}

void catch_stop();

// Ctrl-Z: the terminal is given back while the program is stopped, as a
// full-screen program does, and its colours and key mode are set again when
// it goes on. The line stays as it is: the shell starts its own.
void stop_and_go_on(int) {
  const int saved_errno = errno;
  const bool had_colours = colours_changed != 0;
  const bool had_mode = mode_changed != 0;
  if (had_mode) ::tcsetattr(STDIN_FILENO, TCSANOW, &found_mode);
  if (had_colours) write_out(default_colours, sizeof default_colours - 1);
  ::signal(SIGTSTP, SIG_DFL);
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTSTP);
  ::sigprocmask(SIG_UNBLOCK, &stop, nullptr);
  ::raise(SIGTSTP);
  // Here once the shell has sent SIGCONT.
  catch_stop();
  if (had_mode) {
    termios raw = key_mode(found_mode);
    ::tcsetattr(STDIN_FILENO, TCSANOW, &raw);
  }
  if (had_colours) write_out(program_colours, sizeof program_colours - 1);
  errno = saved_errno;
}

void catch_stop() {
  struct sigaction action {};
  action.sa_handler = stop_and_go_on;
  action.sa_mask = ending_signal_set();
  ::sigaction(SIGTSTP, &action, nullptr);
}

}  // namespace

// Caught from the first change on: before it, the default action leaves
// nothing to undo. A stop that the shell ignores (no job control) stays
// ignored.
void catch_ending_signals() {
  if (signals_caught) return;
  signals_caught = 1;
  struct sigaction action {};
  action.sa_handler = undo_and_reraise;
  action.sa_mask = ending_signal_set();
  sigaddset(&action.sa_mask, SIGTSTP);
  for (int s : ending_signals) ::sigaction(s, &action, nullptr);
  struct sigaction found {};
  if (::sigaction(SIGTSTP, nullptr, &found) == 0 && found.sa_handler != SIG_IGN) catch_stop();
}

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

void hold_ending_signals() {
  const sigset_t ending = ending_signal_set();
  ::sigprocmask(SIG_BLOCK, &ending, nullptr);
}

// The program blocks them nowhere else, so unblocking restores the mask.
void release_ending_signals() {
  const sigset_t ending = ending_signal_set();
  ::sigprocmask(SIG_UNBLOCK, &ending, nullptr);
}

void restore_terminal_as_found() { undo_changes(); }

}  // namespace framewise
