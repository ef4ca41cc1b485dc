// A curve's keys: a job file may move a variable through several keys,
// each segment from one key to the next with an easing of its own.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace framewise {

// How the value moves from one key to the next; the names are the job
// file's.
enum class Ease : std::uint8_t { linear, hold, in, out, in_out, smooth, smoother, sine, spline };

inline constexpr std::array<std::string_view, 9> ease_names = {"linear", "hold",     "in",   "out",   "in-out",
                                                               "smooth", "smoother", "sine", "spline"};

inline std::string_view ease_name(Ease ease) { return ease_names[static_cast<std::size_t>(ease)]; }

inline std::optional<Ease> ease_named(std::string_view name) {
  for (std::size_t i = 0; i < ease_names.size(); ++i) {
    if (ease_names[i] == name) return static_cast<Ease>(i);
  }
  return std::nullopt;
}

struct CurveKey {
  float frame = 0;  // a whole number
  float value = 0;
  Ease ease = Ease::linear;  // of the segment from this key to the next
};

}  // namespace framewise
