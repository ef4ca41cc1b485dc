// A script must not be written over the files its job renders from: a
// script named after the scene or the include file would destroy it. The
// shell script also writes each frame's include file inside the frame's own
// folder, so its include name must stay inside it. Such a job is shown with
// a warning before the confirmation and refused at it: nothing is written.
#pragma once

#include <optional>
#include <string>

#include "job/job_record.h"

namespace framewise {

// Whether two names stand for the same file: the same path, or another
// path to the same file on disk. A name that names nothing yet is no other
// file.
bool names_same_file(const std::string& first, const std::string& second);

// Why the job's script cannot be written, as the end of a sentence ("it is
// the POV source file"); nothing when it can.
std::optional<std::string> script_name_refusal(const Job& job);

// The warning before the confirmation; empty when the script can be
// written.
std::string script_name_warning(const Job& job);

}  // namespace framewise
