// Saving the confirmed job to its job file, whole or not at all, as a script
// is written: a failure leaves the file that was there as it was.
#pragma once

#include <string>

#include "job/job_record.h"
#include "platform/console.h"
#include "platform/file_creation.h"

namespace framewise {

// Ends the program with status 1 when the file cannot be written.
void save_job_file(Console& console, FileCreation& files, const std::string& name, const Job& job);

}  // namespace framewise
