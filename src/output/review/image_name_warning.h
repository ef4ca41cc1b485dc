// DOS keeps at most 8 characters before the dot of a file name and silently
// cuts longer ones, so once the root and the growing image number pass 8
// characters, later frames overwrite the images of earlier ones. The user is
// told before confirming; the script's names stay as they are, because the
// per-frame batches rely on them.
#pragma once

#include <string>

#include "job/job_record.h"

namespace framewise {

// The warning, only for a job whose image names do not all fit; on the
// screen, or on standard error when a job file is written without questions.
std::string image_name_warning(const Job& job);

}  // namespace framewise
