// The value one variable has in one frame of the animation.
#pragma once

#include "job/job_record.h"
#include "job/stored_float.h"

namespace framewise {

struct FrameValue {
  float value;
  // Where a Linear ramp stands after this frame: its values accumulate one
  // step per frame, so the walk over the frames carries this to the next.
  float running_value;
};

namespace frame_value_detail {

// Climbs to the mid value and falls back symmetrically, `distance` frames
// away from the nearest mid frame.
inline float ping_pong_value(const AnimVar& v, double distance) {
  return store_float(static_cast<double>(v.mid_value) - distance * static_cast<double>(v.step));
}

}  // namespace frame_value_detail

// A variable's frame fields as positions counted from the job's first
// frame, which every frame's comparison needs: worked out once a variable
// when many frames are walked.
struct FramePositions {
  double start, end, mid, mid2;
};

inline FramePositions frame_positions(const AnimVar& v, int first_frame) {
  auto position = [first_frame](float frame_field) { return static_cast<double>(frame_field) - first_frame + 1; };
  return {position(v.start_frame), position(v.end_frame), position(v.mid_frame), position(v.mid_frame2)};
}

// The value at frame `frame` (1-based) of a variable of the given mode,
// given its positions and the running value the previous frame left. Frames
// must be walked in order for Linear values to accumulate. Defined here, and
// always inline: both script writers need it for every frame and variable of
// the job, and a walk over many frames of one variable picks its mode once.
template <PingPongMode mode>
[[gnu::always_inline]] inline FrameValue frame_value_in(const AnimVar& v, const FramePositions& p, int frame,
                                                        float running_value) {
  using frame_value_detail::ping_pong_value;
  const double f = frame;
  if (f <= p.start) return {v.start_value, v.start_value};
  if (p.end <= f) return {v.end_value, running_value};
  if constexpr (mode == Linear) {
    float value;
    if (frame == 1) {
      // A start frame before the first frame: no earlier frame set the
      // running value, so the ramp is picked up where it stands at frame 1.
      value = store_float(static_cast<double>(v.start_value) + (f - p.start) * static_cast<double>(v.step));
    } else {
      value = store_float(static_cast<double>(running_value) + static_cast<double>(v.step));
    }
    return {value, value};
  } else if constexpr (mode == SinglePeak) {
    if (f == p.mid) return {v.mid_value, running_value};
    return {ping_pong_value(v, p.mid > f ? p.mid - f : f - p.mid), running_value};
  } else {
    if (f == p.mid || f == p.mid2) return {v.mid_value, running_value};
    if (p.mid > f) return {ping_pong_value(v, p.mid - f), running_value};
    if (p.mid2 < f) return {ping_pong_value(v, f - p.mid2), running_value};
    // The mid frames are whole and one apart, so no frame lies between
    // them; the mid value stands there all the same.
    return {v.mid_value, running_value};
  }
}

// The same for the variable's own mode, at a frame counted from
// `first_frame`.
inline FrameValue frame_value(const AnimVar& v, int frame, int first_frame, float running_value) {
  const FramePositions p = frame_positions(v, first_frame);
  switch (v.mode) {
    case Linear:
      return frame_value_in<Linear>(v, p, frame, running_value);
    case SinglePeak:
      return frame_value_in<SinglePeak>(v, p, frame, running_value);
    case TwinPeak:
      return frame_value_in<TwinPeak>(v, p, frame, running_value);
  }
  return {v.start_value, running_value};  // no other mode exists
}

}  // namespace framewise
