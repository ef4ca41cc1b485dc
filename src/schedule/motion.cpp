#include "schedule/motion.h"

#include <cmath>

#include "job/stored_float.h"

namespace framewise {
namespace {

// A zero divisor gives a step of 0: such a variable never reaches the frames
// that would use it.
float quotient(double dividend, double divisor) { return divisor == 0 ? 0.0f : store_float(dividend / divisor); }

void place_mid_frames(AnimVar& v) {
  // An even number of frames from start to end, both included, holds the mid
  // value on two frames.
  const double frames_remainder = std::fmod(static_cast<double>(v.start_frame) - v.end_frame + 1, 2.0);
  v.mode = frames_remainder == 0 ? PingPongMode::TwinPeak : PingPongMode::SinglePeak;
  if (v.mode == PingPongMode::TwinPeak) {
    v.mid_frame = store_float(v.start_frame + ((static_cast<double>(v.end_frame) - 1) - v.start_frame) * 0.5);
    v.mid_frame2 = store_float(static_cast<double>(v.mid_frame) + 1);
  } else {
    v.mid_frame = store_float(v.start_frame + (static_cast<double>(v.end_frame) - v.start_frame) * 0.5);
  }
}

}  // namespace

void settle_motion(AnimVar& v) {
  if (v.is_curve()) {
    v.mode = PingPongMode::Linear;
    v.start_frame = v.keys.front().frame;
    v.start_value = v.keys.front().value;
    v.end_frame = v.keys.back().frame;
    v.end_value = v.keys.back().value;
    v.step = 0;
    return;
  }
  if (v.start_value == v.end_value) {
    place_mid_frames(v);
    const float rise = store_float(static_cast<double>(v.mid_value) - v.start_value);
    const float run = store_float(static_cast<double>(v.mid_frame) - v.start_frame);
    v.step = quotient(rise, run);
  } else {
    v.mode = PingPongMode::Linear;
    v.step =
        quotient(static_cast<double>(v.end_value) - v.start_value, static_cast<double>(v.end_frame) - v.start_frame);
  }
}

}  // namespace framewise
