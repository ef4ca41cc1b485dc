// Motion the values' decimals hold still: a variable whose frames' values
// differ, but read the same at the job's decimals on consecutive frames,
// stands and then jumps in the film. Named with the frames, and with the
// least count of decimals that moves it on every frame.
#pragma once

#include <string>

#include "job/job_record.h"

namespace framewise {

// The warning, in the review's form; empty where every variable moves on
// every frame it changes, or where more decimals would not help.
std::string still_motion_warning(const Job& job);

}  // namespace framewise
