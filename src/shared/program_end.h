// Ending the program from deep inside the dialogue or the writer: the end of
// the input, or a script that cannot be written, unwinds to the entry, which
// returns the status. Unwinding (rather than exiting on the spot) closes the
// script file and lets one process run many jobs in tests and the fuzzer.
#pragma once

namespace framewise {

struct ProgramEnd {
  int status;
};

[[noreturn]] inline void end_program(int status) { throw ProgramEnd{status}; }

}  // namespace framewise
