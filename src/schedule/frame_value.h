// The value one variable has in one frame of the animation.
#pragma once

#include "job/job_record.h"

namespace framewise {

struct FrameValue {
  float value;
  // Where a Linear ramp stands after this frame: its values accumulate one
  // step per frame, so the walk over the frames carries this to the next.
  float running_value;
};

// The value at frame `frame` (1-based, counted from `first_frame`), given
// the running value the previous frame left. Frames must be walked in order
// for Linear values to accumulate.
FrameValue frame_value(const AnimVar& v, int frame, int first_frame, float running_value);

}  // namespace framewise
