#pragma once

#include <string>
#include <vector>

#include "job/job_record.h"
#include "platform/console.h"

namespace framewise {

// The program: reads the command line, runs the interviews and gives the
// exit status. Every ending passes here, the unexpected ones too.
int run_program(Console& console, Job& job, const std::vector<std::string>& arguments = {});

}  // namespace framewise
