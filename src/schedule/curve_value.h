// The value of a curve at a frame: held at its first key before it and at
// its last key after it, and between two keys worked out afresh in double
// from the segment's easing, then stored as a 32-bit float, so no rounding
// accumulates from frame to frame.
#pragma once

#include <algorithm>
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

// One segment of a curve, from key k to key k + 1, with what its frames
// share worked out once: positions, values, and for a spline the
// coefficients of uniform Catmull-Rom, p0 and p3 being the keys around it.
struct CurveSegment {
  Ease ease;
  double start, length;  // positions of the frames, as the job counts them
  double from, change;   // v0 and v1 - v0
  double a, b, c, d;     // spline: 2p1, p2 - p0, 2p0 - 5p1 + 4p2 - p3, 3p1 - p0 - 3p2 + p3

  // The value at position f, from the segment's start up to its end.
  template <Ease kind>
  float value_at(double f) const {
    const double t = (f - start) / length;
    if constexpr (kind == Ease::spline) {
      return store_float(0.5 * (a + b * t + c * t * t + d * t * t * t));
    } else {
      return store_float(from + change * ease_fraction(kind, t));
    }
  }
};

// A walk along one curve, frame after frame in increasing order; it keeps
// the segment it stands in, so each frame costs the same however many keys
// the curve has. `first_frame` is the job's: keys are placed as frames are.
class CurveWalk {
 public:
  CurveWalk(const std::vector<CurveKey>& keys, int first_frame) : keys_(keys), offset_(1 - first_frame) { enter(0); }

  float value_at(int frame) {
    float value;
    fill(frame, 1, &value, 1);
    return value;
  }

  // The values of `count` frames from `first` on into out[0], out[stride],
  // and so on; later calls go on from later frames.
  void fill(int first, int count, float* out, std::size_t stride) {
    const int end = first + count;
    const std::size_t last = keys_.size() - 1;
    int f = first;
    // Before the first key and from the last one on, the key's value holds.
    for (; f < end && f <= position(0); ++f, out += stride) *out = keys_.front().value;
    while (f < end && f < position(last)) {
      while (position(segment_ + 1) <= f) enter(segment_ + 1);
      // Positions are whole numbers: the segment's frames stop before the next key.
      const int stop = std::min(end, static_cast<int>(position(segment_ + 1)));
      switch (current_.ease) {
        case Ease::linear:
          f = fill_segment<Ease::linear>(f, stop, out, stride);
          break;
        case Ease::hold:
          f = fill_segment<Ease::hold>(f, stop, out, stride);
          break;
        case Ease::in:
          f = fill_segment<Ease::in>(f, stop, out, stride);
          break;
        case Ease::out:
          f = fill_segment<Ease::out>(f, stop, out, stride);
          break;
        case Ease::in_out:
          f = fill_segment<Ease::in_out>(f, stop, out, stride);
          break;
        case Ease::smooth:
          f = fill_segment<Ease::smooth>(f, stop, out, stride);
          break;
        case Ease::smoother:
          f = fill_segment<Ease::smoother>(f, stop, out, stride);
          break;
        case Ease::sine:
          f = fill_segment<Ease::sine>(f, stop, out, stride);
          break;
        case Ease::spline:
          f = fill_segment<Ease::spline>(f, stop, out, stride);
          break;
      }
    }
    for (; f < end; ++f, out += stride) *out = keys_.back().value;
  }

 private:
  double position(std::size_t k) const { return static_cast<double>(keys_[k].frame) + offset_; }

  // The segment from key k on, where one follows it.
  void enter(std::size_t k) {
    segment_ = k;
    if (k + 1 >= keys_.size()) return;
    const CurveKey& a = keys_[k];
    const CurveKey& b = keys_[k + 1];
    // The end keys stand in for the keys beyond them.
    const double p0 = k > 0 ? keys_[k - 1].value : a.value;
    const double p1 = a.value;
    const double p2 = b.value;
    const double p3 = k + 2 < keys_.size() ? keys_[k + 2].value : b.value;
    current_ = {a.ease,
                position(k),
                position(k + 1) - position(k),
                p1,
                p2 - p1,
                2 * p1,
                p2 - p0,
                2 * p0 - 5 * p1 + 4 * p2 - p3,
                3 * p1 - p0 - 3 * p2 + p3};
  }

  template <Ease kind>
  int fill_segment(int f, int stop, float*& out, std::size_t stride) const {
    for (; f < stop; ++f, out += stride) *out = current_.value_at<kind>(f);
    return f;
  }

  const std::vector<CurveKey>& keys_;
  const int offset_;
  std::size_t segment_ = 0;
  CurveSegment current_{};
};

}  // namespace framewise
