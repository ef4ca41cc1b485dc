#include "platform/console.h"
#include "platform/standard_streams.h"
#include "platform/terminal_posix.h"

namespace framewise {

void clear_screen() {
  // Only a terminal gets the control sequences, so that a transcript of
  // redirected output holds exactly the program's texts.
  if (!console_output_is_terminal()) return;
  // Noted before the colours are set: a signal in between must still find
  // them to undo.
  note_colours_changed();
  // Light grey on black, whole screen blanked, cursor to the top left.
  console_write("\x1b[0;37;40m\x1b[2J\x1b[H");
}

}  // namespace framewise
