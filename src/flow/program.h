#pragma once

#include <string>
#include <vector>

#include "job/job_record.h"
#include "platform/console.h"
#include "platform/file_creation.h"

namespace framewise {

// The program: reads the command line, does what it asks and gives the
// exit status (exit_status.h). Every ending passes here, the unexpected
// ones too. Scripts and job files are written through `files`.
int run_program(Console& console, FileCreation& files, Job& job, const std::vector<std::string>& arguments = {});

}  // namespace framewise
