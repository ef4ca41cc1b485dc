#include "schedule/frame_value.h"

#include "job/stored_float.h"

namespace framewise {
namespace {

// Frame fields are measured from the first frame of the job.
double position(float frame_field) { return static_cast<double>(frame_field) - job.first_frame + 1; }

// Climbs to the mid value and falls back symmetrically, `distance` frames
// away from the nearest mid frame.
float ping_pong_value(const AnimVar& v, double distance) {
  return store_float(static_cast<double>(v.mid_value) - distance * static_cast<double>(v.step));
}

}  // namespace

void frame_value(AnimVar& v, int frame) {
  const double f = frame;
  if (f <= position(v.start_frame)) {
    current_value = v.start_value;
    v.running_value = v.start_value;
    return;
  }
  if (position(v.end_frame) <= f) {
    current_value = v.end_value;
    return;
  }
  switch (v.mode) {
    case Linear:
      if (frame == 1) {
        // A start frame before the first frame: no earlier frame reset the
        // running value, so the ramp is picked up where it stands at frame 1.
        v.running_value = store_float(static_cast<double>(v.start_value) +
                                      (f - position(v.start_frame)) * static_cast<double>(v.step));
      } else {
        v.running_value = store_float(static_cast<double>(v.running_value) + static_cast<double>(v.step));
      }
      current_value = v.running_value;
      return;
    case SinglePeak: {
      const double mid = position(v.mid_frame);
      if (f == mid) {
        current_value = v.mid_value;
      } else if (mid > f) {
        current_value = ping_pong_value(v, mid - f);
      } else {
        current_value = ping_pong_value(v, f - mid);
      }
      return;
    }
    case TwinPeak: {
      const double mid1 = position(v.mid_frame);
      const double mid2 = position(v.mid_frame2);
      if (f == mid1 || f == mid2) {
        current_value = v.mid_value;
      } else if (mid1 > f) {
        current_value = ping_pong_value(v, mid1 - f);
      } else if (mid2 < f) {
        current_value = ping_pong_value(v, f - mid2);
      }
      return;
    }
  }
}

}  // namespace framewise
