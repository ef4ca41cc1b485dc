// The temporary file of a script being written, from its creation until it
// is moved over the script's name or removed: a signal that ends the
// program removes it, so that no partial script is left behind.
#pragma once

namespace framewise {

// The path is copied. The ending signals are held off (ending_signals.h)
// from before the file is made until it is noted, so that a signal in
// between still finds the file to remove.
void note_unfinished_file(const char* path);
void forget_unfinished_file();

// Removes the file noted, if any. Only async-signal-safe calls: the ending
// signals' handler calls it.
void remove_unfinished_file();

}  // namespace framewise
