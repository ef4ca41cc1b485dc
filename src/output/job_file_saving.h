// Saving the confirmed job to its job file, whole or not at all, as a script
// is written: a failure leaves the file that was there as it was.
#pragma once

#include <optional>
#include <string>

#include "job/job_record.h"
#include "platform/file_creation.h"

namespace framewise {

// Nothing when the file stands, else the failure's line.
std::optional<std::string> save_job_file(FileCreation& files, const std::string& name, const Job& job);

}  // namespace framewise
