// Every change the program makes to the user's terminal is noted here, so
// that the end of the program, on any path and by any of the signals or
// console events that end it (ending_signals.h), puts the terminal back as
// it was found. A stop (Ctrl-Z) gives the terminal back too, and the
// program's changes are made again when it goes on.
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

// Undoes whatever is still changed; called when the program ends, and by
// the ending signals' handler: only async-signal-safe calls.
void restore_terminal_as_found();

// Around a stop, from the stop's handler: the terminal's mode and colours
// given back, and what was given set again when the program goes on. The
// line stays as it is: the shell starts its own.
struct TerminalLoan {
  bool mode;
  bool colours;
};
TerminalLoan lend_terminal();
void take_terminal_back(TerminalLoan lent);

}  // namespace framewise
