#include <windows.h>

#include "platform/terminal_state.h"

namespace framewise {
namespace {

// The program's only mutable state with static storage: the console's
// handler below runs on a thread of its own and must find the colours to
// give back.
WORD found_attributes = 0;
volatile LONG attributes_kept = 0;

void restore_attributes() {
  if (attributes_kept) ::SetConsoleTextAttribute(::GetStdHandle(STD_OUTPUT_HANDLE), found_attributes);
}

// Runs when Ctrl-C or Ctrl-Break ends the program, or the console window
// closes; the system's own handler then ends it as usual.
BOOL WINAPI on_console_break(DWORD) {
  restore_attributes();
  return FALSE;
}

}  // namespace

void note_colours_changed() {
  if (attributes_kept) return;
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (!::GetConsoleScreenBufferInfo(::GetStdHandle(STD_OUTPUT_HANDLE), &info)) return;
  found_attributes = info.wAttributes;
  attributes_kept = 1;
  ::SetConsoleCtrlHandler(on_console_break, TRUE);
}

// The console's command interpreter starts its prompt on a line of its own.
void note_line_open(bool) {}

// The console's key read (_getch) takes one key without echo by itself; the
// console's mode is never changed.
bool enter_key_mode() { return true; }
void leave_key_mode() {}

void restore_terminal_as_found() { restore_attributes(); }

// No stop on the console.
TerminalLoan lend_terminal() { return {false, false}; }
void take_terminal_back(TerminalLoan) {}

}  // namespace framewise
