// How a variable moves, worked out from what its questions or its job file
// gave: the mode, the mid frames and the step.
#pragma once

#include "job/job_record.h"

namespace framewise {

// Equal start and end values make a ping-pong variable, which turns at the
// mid value (already set) on one mid frame, or two for an even number of
// frames from start to end; any other is Linear. A curve shows its first and
// last keys as its start and end, with no step. An entry that was a ping-pong
// variable before and is Linear now keeps its old mid fields.
void settle_motion(AnimVar& v);

// Every variable of a job whose frames and values are all given, once:
// after the interview's answers, or after a job file is read.
inline void settle_job_motion(Job& job) {
  for (int i = 0; i < job.settings.var_count; ++i) settle_motion(job.var_table[i]);
}

}  // namespace framewise
