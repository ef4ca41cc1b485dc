// The interview moves every variable it asks from its start to its end, so a
// variable that a job file moved through keys loses them when the file is
// edited by the interview. The user is told which, before confirming.
#pragma once

#include <array>
#include <string>

#include "job/job_record.h"

namespace framewise {

// `had_keys`: which entries the job file made curves. Nothing when every
// such variable is still one, or none was.
std::string lost_keys_warning(const Job& job, const std::array<bool, max_vars>& had_keys);

}  // namespace framewise
