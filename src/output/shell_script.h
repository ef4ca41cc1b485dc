// The POSIX shell script for today's renderer: any frame renders on its own
// in a private folder, so frames render side by side, on one machine or on
// several sharing the folder, and a run that stopped resumes by running the
// script again.
#pragma once

#include "job/job_record.h"
#include "platform/console.h"
#include "platform/file_creation.h"

namespace framewise {

// Writes the script named by script_file, executable; the caller tells the
// user. A script that cannot be created or written ends the program with
// status 1.
void write_shell_script(Console& console, FileCreation& files, const Job& job);

}  // namespace framewise
