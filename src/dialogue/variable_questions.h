#pragma once

#include "job/job_record.h"

namespace framewise {

// Asks name, frames and values of each of the var_count variables, clamps the
// frames to the job's range and fixes each variable's mode and step.
void ask_variables();

// For a variable whose start and end values are equal: asks the mid value and
// places the one or two mid frames.
void ask_ping_pong(AnimVar& v);

}  // namespace framewise
