// A script whose name ends neither in .bat nor in .sh is written as a DOS
// batch file, which neither DOS runs by that name nor a POSIX shell at all
// ("./render" says "Permission denied", "sh render" a syntax error): the
// user is told before confirming which kind the name gives. Where
// --shell=dos chose the kind, every name but a .bat one is told so, a .sh
// one included.
#pragma once

#include <string>

#include "job/job_record.h"

namespace framewise {

// The warning, only for a DOS script named so; empty otherwise.
// `kind_by_name`: the name chose the kind, not --shell.
std::string script_kind_warning(const Job& job, bool kind_by_name);

}  // namespace framewise
