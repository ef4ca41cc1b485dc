// Every frame's values as a table, for a look at the motion without
// rendering: CSV, a header "frame,NAME,..." and a line per frame of the
// job with each value as the scripts write it, in two decimals.
#pragma once

#include <string>

#include "job/job_record.h"

namespace framewise {

std::string values_table(const Job& job);

}  // namespace framewise
