// Every change the program makes to the user's terminal is noted here, so
// that the end of the program, on any path and by any of the signals or
// console events that end it, puts the terminal back as it was found.
#pragma once

namespace framewise {

// The screen clear is about to set its colours.
void note_colours_changed();

// The key wait leaves line mode and echo for one key, and goes back to
// them. False when the terminal's mode cannot be changed (or needs no
// change on this system): the key is then read as the input comes.
bool enter_key_mode();
void leave_key_mode();

// Undoes whatever is still changed; called when the program ends.
void restore_terminal_as_found();

}  // namespace framewise
