// Every change the program makes to the user's terminal is noted here, so
// that the end of the program, on any path and by any of the signals that
// end it, puts the terminal back as it was found.
#pragma once

#include <termios.h>

namespace framewise {

// The screen clear has set light grey on black.
void note_colours_changed();
// The key wait has left line mode; `found` is the mode to go back to.
void note_mode_changed(const termios& found);
void note_mode_restored();

}  // namespace framewise
