// Interviews, one after another, until one is confirmed (its job is then
// written) or left.
#pragma once

#include <array>
#include <string>

#include "job/job_record.h"
#include "platform/console.h"
#include "platform/file_creation.h"

namespace framewise {

// A job file edited by the interview: saved at the confirmation.
struct EditedFile {
  std::string name;
  std::array<bool, max_vars> had_keys{};  // the variables the file moved through keys
};

// Each new interview sees the job as the previous one left it. `edited`:
// the job file the job came from, or null. `kind_by_name`: the kind of
// script follows the script's name, the command line having chosen none.
// Gives the exit status.
int run_interviews(Console& console, FileCreation& files, Job& job, const EditedFile* edited, bool kind_by_name);

}  // namespace framewise
