// The signals and console events that end the program (Ctrl-C, a hang-up,
// SIGTERM), and the stop (Ctrl-Z). Their handlers undo what the program's
// two users of them note: the changes to the user's terminal
// (terminal_state.h) and a file written only in part (unfinished_file.h).
// Then the signal ends the program as it would have without them.
#pragma once

namespace framewise {

// The handlers, installed once; each user installs them with its first
// note.
void catch_ending_signals();

// The ending signals held off and let through again, around a step that a
// handler must not see half done.
void hold_ending_signals();
void release_ending_signals();

}  // namespace framewise
