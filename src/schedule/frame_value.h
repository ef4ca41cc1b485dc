// The value one variable has in one frame of the animation.
#pragma once

#include "job/job_record.h"

namespace framewise {

// Sets current_value for frame `frame` (1-based) and, for a Linear variable,
// its running value. Called for every frame in order, since Linear values
// accumulate one step per frame.
void frame_value(AnimVar& v, int frame);

}  // namespace framewise
