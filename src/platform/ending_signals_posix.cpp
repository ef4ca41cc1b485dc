#include <errno.h>
#include <signal.h>

#include "platform/ending_signals.h"
#include "platform/terminal_state.h"
#include "platform/unfinished_file.h"

namespace framewise {
namespace {

constexpr int ending_signals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

sigset_t ending_signal_set() {
  sigset_t set;
  sigemptyset(&set);
  for (int s : ending_signals) sigaddset(&set, s);
  return set;
}

// Mutable state with static storage: installed once for the whole run.
volatile sig_atomic_t signals_caught = 0;

// The terminal is put back and the unfinished file removed, then the
// signal ends the program as it would have without us, so the shell sees it.
void undo_and_reraise(int signal_number) {
  restore_terminal_as_found();
  remove_unfinished_file();
  ::signal(signal_number, SIG_DFL);
  ::raise(signal_number);
}

void catch_stop();

// Ctrl-Z: the terminal is given back while the program is stopped, as a
// full-screen program does, and taken again when it goes on.
void stop_and_go_on(int) {
  const int saved_errno = errno;
  const TerminalLoan lent = lend_terminal();
  ::signal(SIGTSTP, SIG_DFL);
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTSTP);
  ::sigprocmask(SIG_UNBLOCK, &stop, nullptr);
  ::raise(SIGTSTP);
  // Here once the shell has sent SIGCONT.
  catch_stop();
  take_terminal_back(lent);
  errno = saved_errno;
}

void catch_stop() {
  struct sigaction action {};
  action.sa_handler = stop_and_go_on;
  action.sa_mask = ending_signal_set();
  ::sigaction(SIGTSTP, &action, nullptr);
}

}  // namespace

// Caught from the first note on: before it, the default action leaves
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

void hold_ending_signals() {
  const sigset_t ending = ending_signal_set();
  ::sigprocmask(SIG_BLOCK, &ending, nullptr);
}

// The program blocks them nowhere else, so unblocking restores the mask.
void release_ending_signals() {
  const sigset_t ending = ending_signal_set();
  ::sigprocmask(SIG_UNBLOCK, &ending, nullptr);
}

}  // namespace framewise
