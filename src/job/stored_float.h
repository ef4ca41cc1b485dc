// Every computed frame, value and step is worked out in double and kept as a
// 32-bit float. A result beyond the float range is held at the largest finite
// float, so no infinity or NaN ever reaches the summary or the script.
#pragma once

#include <cmath>
#include <limits>

namespace framewise {

inline float store_float(double x) {
  constexpr double largest = std::numeric_limits<float>::max();
  if (std::isnan(x)) return 0.0f;
  if (x > largest) return static_cast<float>(largest);
  if (x < -largest) return static_cast<float>(-largest);
  return static_cast<float>(x);
}

}  // namespace framewise
