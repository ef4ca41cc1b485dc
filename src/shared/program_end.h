// The end of the input, met deep inside the dialogue: it unwinds to the
// program's one catcher, which ends with status 0. Unwinding (rather than
// exiting on the spot) lets one process run many jobs in tests and the
// fuzzer.
#pragma once

namespace framewise {

struct ProgramEnd {};

[[noreturn]] inline void end_program() { throw ProgramEnd{}; }

}  // namespace framewise
