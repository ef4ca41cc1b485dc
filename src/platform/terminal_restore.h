// Every change the program makes to the user's terminal is noted here, so
// that the end of the program, on any path and by any of the signals or
// console events that end it, puts the terminal back as it was found. A
// stop (Ctrl-Z) gives the terminal back too, and the program's changes are
// made again when it goes on. The script being written under a temporary
// name is noted here as well: an ending signal removes it, so that no partial
// script is left behind.
#pragma once

namespace framewise {

// The screen clear is about to set its colours.
void note_colours_changed();

// Whether the terminal's cursor stands after text on its line: the end of
// the program then gives the shell's prompt a line of its own.
void note_line_open(bool open);

// The key wait leaves line mode and echo for one key, and goes back to
// them. False when the terminal's mode cannot be changed (or needs no
// change on this system): the key is then read as the input comes.
bool enter_key_mode();
void leave_key_mode();

// The script's temporary file, from its creation until it is moved over the
// script's name or removed. The path is copied. The ending signals are held
// off from before the file is made until it is noted, so that a signal in
// between still finds the file to remove.
void hold_ending_signals();
void note_unfinished_file(const char* path);
void release_ending_signals();
void forget_unfinished_file();

// Undoes whatever is still changed; called when the program ends.
void restore_terminal_as_found();

}  // namespace framewise
