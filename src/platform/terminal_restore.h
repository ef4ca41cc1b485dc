// Every change the program makes to the user's terminal is noted here, so
// that the end of the program, on any path and by any of the signals or
// console events that end it, puts the terminal back as it was found. A
// stop (Ctrl-Z) gives the terminal back too, and the program's changes are
// made again when it goes on. The same handlers remove a script written
// only in part (unfinished_file.h).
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

// The handlers of the signals that end the program, installed once; every
// change above installs them itself.
void catch_ending_signals();

// The ending signals held off and let through again, around a step that a
// handler must not see half done.
void hold_ending_signals();
void release_ending_signals();

// Undoes whatever is still changed; called when the program ends.
void restore_terminal_as_found();

}  // namespace framewise
