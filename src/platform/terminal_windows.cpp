#include "platform/terminal_windows.h"

#include <windows.h>

#include "platform/standard_streams.h"

namespace framewise {
namespace {

WORD found_attributes = 0;
volatile LONG attributes_kept = 0;

void restore_attributes() {
  if (attributes_kept) ::SetConsoleTextAttribute(::GetStdHandle(STD_OUTPUT_HANDLE), found_attributes);
}

// Runs on a thread of its own when Ctrl-C or Ctrl-Break ends the program, or
// the console window closes; the system's own handler then ends it as usual.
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

void restore_terminal() { restore_attributes(); }

}  // namespace framewise
