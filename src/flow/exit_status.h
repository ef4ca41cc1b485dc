// The program's exit statuses, each with its meaning. Only flow chooses
// one: the layers below return what went wrong, and flow says it and ends.
// A signal that ends the program gives 128 plus its number, as the shell
// shows it (the ending signals re-raise it).
#pragma once

namespace framewise {

// A script written, the interview left at the confirmation, or the input
// ended before it; a table, a picture or a job file written.
inline constexpr int exit_success = 0;
// A file that cannot be read or written, input that cannot be read, or a
// script refused because of where it would be written.
inline constexpr int exit_failure = 1;
// A command line the program cannot follow, as getopt's users report it.
inline constexpr int exit_usage = 2;
// A job file that holds a fault (EX_DATAERR).
inline constexpr int exit_bad_job_file = 65;
// A fault of the program itself (EX_SOFTWARE).
inline constexpr int exit_internal_error = 70;

}  // namespace framewise
