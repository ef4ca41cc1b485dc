/*
 * Blanks the console through its own API, cell by cell over the whole screen buffer, instead of
 * writing control sequences.
 */
#include <windows.h>

#include "platform/screen.h"
#include "platform/terminal_state.h"

namespace framewise {

bool clear_terminal_screen() {
  HANDLE screen = ::GetStdHandle(STD_OUTPUT_HANDLE);
  CONSOLE_SCREEN_BUFFER_INFO info;
  // Output redirected to a file or pipe has no screen buffer: it fails here, before any change is
  // noted.
  if (!::GetConsoleScreenBufferInfo(screen, &info)) return false;
  note_colours_changed();
  const WORD light_grey_on_black = FOREGROUND_RED | FOREGROUND_GREEN | FOREGROUND_BLUE;
  // The whole buffer, not just the visible window: 80 by 300 gives 24,000 cells.
  DWORD cells = static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y);
  DWORD written;
  COORD top_left{0, 0};
  ::FillConsoleOutputCharacterA(screen, ' ', cells, top_left, &written);
  ::FillConsoleOutputAttribute(screen, light_grey_on_black, cells, top_left, &written);
  ::SetConsoleTextAttribute(screen, light_grey_on_black);
  ::SetConsoleCursorPosition(screen, top_left);
  return true;
}

}  // namespace framewise
