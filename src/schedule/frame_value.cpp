#include "schedule/frame_value.h"

#include "job/stored_float.h"

namespace framewise {
namespace {

// Climbs to the mid value and falls back symmetrically, `distance` frames
// away from the nearest mid frame.
float ping_pong_value(const AnimVar& v, double distance) {
  return store_float(static_cast<double>(v.mid_value) - distance * static_cast<double>(v.step));
}

}  // namespace

FrameValue frame_value(const AnimVar& v, int frame, int first_frame, float running_value) {
  // Frame fields are measured from the first frame of the job.
  auto position = [first_frame](float frame_field) { return static_cast<double>(frame_field) - first_frame + 1; };
  const double f = frame;
  if (f <= position(v.start_frame)) return {v.start_value, v.start_value};
  if (position(v.end_frame) <= f) return {v.end_value, running_value};
  switch (v.mode) {
    case Linear: {
      float value;
      if (frame == 1) {
        // A start frame before the first frame: no earlier frame set the
        // running value, so the ramp is picked up where it stands at frame 1.
        value = store_float(static_cast<double>(v.start_value) +
                            (f - position(v.start_frame)) * static_cast<double>(v.step));
      } else {
        value = store_float(static_cast<double>(running_value) + static_cast<double>(v.step));
      }
      return {value, value};
    }
    case SinglePeak: {
      const double mid = position(v.mid_frame);
      if (f == mid) return {v.mid_value, running_value};
      return {ping_pong_value(v, mid > f ? mid - f : f - mid), running_value};
    }
    case TwinPeak: {
      const double mid1 = position(v.mid_frame);
      const double mid2 = position(v.mid_frame2);
      if (f == mid1 || f == mid2) return {v.mid_value, running_value};
      if (mid1 > f) return {ping_pong_value(v, mid1 - f), running_value};
      if (mid2 < f) return {ping_pong_value(v, f - mid2), running_value};
      // The mid frames are whole and one apart, so no frame lies between
      // them; the mid value stands there all the same.
      return {v.mid_value, running_value};
    }
  }
  return {v.start_value, running_value};  // no other mode exists
}

}  // namespace framewise
