// Every computed frame, value and step is worked out in double and kept as a
// 32-bit float. A result beyond the float range is held at the largest finite
// float, so no infinity or NaN ever reaches the summary or the script.
#pragma once

#include <cmath>
#include <limits>

namespace framewise {

inline float store_float(double x) {
  constexpr double largest = std::numeric_limits<float>::max();
  if (std::fabs(x) <= largest) return static_cast<float>(x);
  if (std::isnan(x)) return 0.0f;
  return static_cast<float>(x > 0 ? largest : -largest);
}

}  // namespace framewise
