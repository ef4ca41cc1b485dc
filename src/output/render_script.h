// The program's product: the DOS batch script that renders the animation
// frame by frame.
#pragma once

#include "job/job_record.h"
#include "platform/console.h"
#include "platform/file_creation.h"

namespace framewise {

// Writes the script named by script_file; the caller tells the user.
// A script that cannot be created or written ends the program with status 1.
void write_render_script(Console& console, FileCreation& files, const Job& job);

}  // namespace framewise
