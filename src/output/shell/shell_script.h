// The POSIX shell script for today's renderer: any frame renders on its own
// in a private folder, so frames render side by side, on one machine or on
// several sharing the folder, and a run that stopped resumes by running the
// script again.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "job/job_record.h"
#include "output/script_text.h"

namespace framewise {

std::unique_ptr<ScriptText> shell_script_text(const Job& job);

// The code's placeholders, for the test that each is filled: those its
// template holds, in order, and those a job's head fills.
std::vector<std::string> shell_template_placeholders();
std::vector<std::string> shell_filled_placeholders(const Job& job);

}  // namespace framewise
