// The invariants every written script must hold, checked by the fuzzers: a
// DOS script has CR LF at every line end and nothing after the last, one
// frame block per frame of the job, and well-formed numbers in every
// #declare line; a shell script has one record of its stated width per
// frame at its stated place, each the frame's #declare lines with
// well-formed numbers. A broken one aborts with what was broken.
#pragma once

#include <string>

#include "job/job_record.h"

namespace framewise {

[[noreturn]] void violated(const char* what, const std::string& script);
void check_script(const Job& job, const std::string& script);
void check_shell_script(const Job& job, const std::string& script);
// The script the job says was written, checked as its kind asks.
void check_written_script(const Job& job);

}  // namespace framewise
