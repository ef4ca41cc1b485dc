// What the job will do, in two forms with the same content: on the screen
// before the confirmation, and as comment lines at the head of the script
// (each line there after the script kind's comment mark).
#pragma once

#include <string>

#include "job/job_record.h"
#include "platform/console.h"

namespace framewise {

// The screen form, shown on standard error when a job file is written
// without questions.
std::string summary_text(const Job& job);
void show_summary(Console& console, const Job& job);
void append_summary_comment(std::string& out, const Job& job);

}  // namespace framewise
