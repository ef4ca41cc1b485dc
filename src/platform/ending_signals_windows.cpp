#include "platform/ending_signals.h"

namespace framewise {

// The console's break handler is set with the first change of colours
// (terminal_state_windows.cpp); a partial file is never moved over a name
// (unfinished_file_windows.cpp). Nothing needs holding off around it.
void catch_ending_signals() {}
void hold_ending_signals() {}
void release_ending_signals() {}

}  // namespace framewise
