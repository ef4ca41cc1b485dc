// The value of a curve at a frame: held at its first key before it and at
// its last key after it, and between two keys worked out afresh in double
// from the segment's easing, then stored as a 32-bit float, so no rounding
// accumulates from frame to frame.
#pragma once

#include <cstddef>
#include <vector>

#include "job/curve_key.h"
#include "job/stored_float.h"

namespace framewise {

namespace curve_value_detail {

// sin(x) for |x| <= pi/2 from its Taylor series, in plain double arithmetic:
// the same bits on every machine, which a library's sine does not promise.
// The first term left out is below 3e-16.
inline double sine_near_zero(double x) {
  const double x2 = x * x;
  double sum = 0;
  // 1/(2k+1)! for k = 10 down to 1.
  constexpr double coefficients[] = {1.9572941063391263e-20, -8.22063524662433e-18,  2.8114572543455206e-15,
                                     -7.647163731819816e-13, 1.6059043836821613e-10, -2.505210838544172e-08,
                                     2.7557319223985893e-06, -0.0001984126984126984, 0.008333333333333333,
                                     -0.16666666666666666};
  for (double c : coefficients) sum = (sum + c) * x2;
  return x + x * sum;
}

}  // namespace curve_value_detail

// How far along its segment the value stands, 0 at the segment's first key
// and 1 at the next, at t from 0 up to 1.
inline double ease_fraction(Ease ease, double t) {
  switch (ease) {
    case Ease::linear:
    case Ease::spline:  // worked out from four keys instead
      return t;
    case Ease::hold:
      return 0;
    case Ease::in:
      return t * t;
    case Ease::out:
      return 1 - (1 - t) * (1 - t);
    case Ease::in_out:
      return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::smooth:
      return t * t * (3 - 2 * t);
    case Ease::smoother:
      return t * t * t * (t * (6 * t - 15) + 10);
    case Ease::sine: {
      // (1 - cos(pi t)) / 2 = (1 + sin(pi (t - 1/2))) / 2; exact at 0 and 1/2.
      if (t == 0) return 0;
      constexpr double pi = 3.141592653589793;
      return (1 + curve_value_detail::sine_near_zero(pi * (t - 0.5))) / 2;
    }
  }
  return t;
}

// Uniform Catmull-Rom between p1 and p2, with p0 before and p3 after.
inline double catmull_rom(double p0, double p1, double p2, double p3, double t) {
  return 0.5 *
         (2 * p1 + (p2 - p0) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t * t + (3 * p1 - p0 - 3 * p2 + p3) * t * t * t);
}

// A walk along one curve, frame after frame in increasing order; it keeps
// the segment it stands in, so each frame costs the same however many keys
// the curve has. `first_frame` is the job's: keys are placed as frames are.
class CurveWalk {
 public:
  CurveWalk(const std::vector<CurveKey>& keys, int first_frame) : keys_(keys), offset_(1 - first_frame) {}

  float value_at(int frame) {
    const double f = frame;
    if (f <= position(0)) return keys_.front().value;
    const std::size_t last = keys_.size() - 1;
    if (f >= position(last)) return keys_.back().value;
    while (position(segment_ + 1) <= f) ++segment_;
    const std::size_t k = segment_;
    const CurveKey& a = keys_[k];
    const CurveKey& b = keys_[k + 1];
    const double t = (f - position(k)) / (position(k + 1) - position(k));
    if (a.ease == Ease::spline) {
      // The end keys stand in for the keys beyond them.
      const double p0 = k > 0 ? keys_[k - 1].value : a.value;
      const double p3 = k + 1 < last ? keys_[k + 2].value : b.value;
      return store_float(catmull_rom(p0, a.value, b.value, p3, t));
    }
    return store_float(a.value + (static_cast<double>(b.value) - a.value) * ease_fraction(a.ease, t));
  }

 private:
  double position(std::size_t k) const { return static_cast<double>(keys_[k].frame) + offset_; }

  const std::vector<CurveKey>& keys_;
  const int offset_;
  std::size_t segment_ = 0;
};

}  // namespace framewise
