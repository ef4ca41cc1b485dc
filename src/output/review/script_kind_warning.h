// A script whose name ends neither in .bat nor in .sh is written as a DOS
// batch file, which neither DOS runs by that name nor a POSIX shell at all
// ("./render" says "Permission denied", "sh render" a syntax error): the
// user is told before confirming which kind the name gives.
#pragma once

#include <string>

#include "job/job_record.h"

namespace framewise {

// The warning, only for a DOS script named so; empty otherwise.
std::string script_kind_warning(const Job& job);

}  // namespace framewise
