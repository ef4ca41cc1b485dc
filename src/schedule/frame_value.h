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

// What a variable's value at a frame depends on, taken out of the variable
// once: its mode, its frame fields as positions counted from the job's
// first frame, and its values, held in double as every sum with them is worked out (a
// float's value is exact in a double and back). Plain numbers of their own,
// which the stores of a walk over many frames cannot alias, where the
// variable's own fields would be read again after every value it stores.
struct FrameRule {
  PingPongMode mode;
  double start, end, mid, mid2;
  double start_value, end_value, mid_value, step;
};

inline FrameRule frame_rule(const AnimVar& v, int first_frame) {
  auto position = [first_frame](float frame_field) { return static_cast<double>(frame_field) - first_frame + 1; };
  return {v.mode,
          position(v.start_frame),
          position(v.end_frame),
          position(v.mid_frame),
          position(v.mid_frame2),
          static_cast<double>(v.start_value),
          static_cast<double>(v.end_value),
          static_cast<double>(v.mid_value),
          static_cast<double>(v.step)};
}

// The value at frame `frame` (1-based) of a variable of the given mode,
// given its rule and the running value the previous frame left. Frames must
// be walked in order for Linear values to accumulate. Defined here, and
// always inline: both script writers need it for every frame and variable of
// the job, and a walk over many frames of one variable picks its mode once.
template <PingPongMode mode>
[[gnu::always_inline]] inline FrameValue frame_value_in(const FrameRule& r, int frame, float running_value) {
  const double f = frame;
  const auto start_value = static_cast<float>(r.start_value);
  if (f <= r.start) return {start_value, start_value};
  if (r.end <= f) return {static_cast<float>(r.end_value), running_value};
  if constexpr (mode == PingPongMode::Linear) {
    float value;
    if (frame == 1) {
      // A start frame before the first frame: no earlier frame set the
      // running value, so the ramp is picked up where it stands at frame 1.
      value = store_float(r.start_value + (f - r.start) * r.step);
    } else {
      value = store_float(static_cast<double>(running_value) + r.step);
    }
    return {value, value};
  } else {
    // Climbs to the mid value and falls back symmetrically, `distance`
    // frames away from the nearest mid frame.
    auto ping_pong = [&r](double distance) { return store_float(r.mid_value - distance * r.step); };
    const auto mid_value = static_cast<float>(r.mid_value);
    if constexpr (mode == PingPongMode::SinglePeak) {
      if (f == r.mid) return {mid_value, running_value};
      return {ping_pong(r.mid > f ? r.mid - f : f - r.mid), running_value};
    } else {
      if (f == r.mid || f == r.mid2) return {mid_value, running_value};
      if (r.mid > f) return {ping_pong(r.mid - f), running_value};
      if (r.mid2 < f) return {ping_pong(f - r.mid2), running_value};
      // The mid frames are whole and one apart, so no frame lies between
      // them; the mid value stands there all the same.
      return {mid_value, running_value};
    }
  }
}

// The same for the variable's own mode, at a frame counted from
// `first_frame`.
inline FrameValue frame_value(const AnimVar& v, int frame, int first_frame, float running_value) {
  const FrameRule r = frame_rule(v, first_frame);
  switch (r.mode) {
    case PingPongMode::Linear:
      return frame_value_in<PingPongMode::Linear>(r, frame, running_value);
    case PingPongMode::SinglePeak:
      return frame_value_in<PingPongMode::SinglePeak>(r, frame, running_value);
    case PingPongMode::TwinPeak:
      return frame_value_in<PingPongMode::TwinPeak>(r, frame, running_value);
  }
  return {v.start_value, running_value};  // no other mode exists
}

}  // namespace framewise
