#include "platform/screen.h"
#include "platform/standard_streams.h"
#include "platform/terminal_restore.h"

namespace framewise {

void clear_terminal_screen() {
  // Noted before the colours are set: a signal in between must still find
  // them to undo.
  note_colours_changed();
  write_standard_output("\x1b[0;37;40m\x1b[2J\x1b[H");
}

}  // namespace framewise
