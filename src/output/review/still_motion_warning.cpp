#include "output/review/still_motion_warning.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "shared/number_format.h"
#include "shared/text_format.h"

namespace framewise {
namespace {

std::string_view value_text(char* room, float value, int decimals) {
  return {room, static_cast<std::size_t>(format_decimals(room, value, decimals) - room)};
}

// Frames as a list of runs, "2-4, 7"; the first few runs of a long one.
std::string frame_runs(const std::vector<int>& frames) {
  constexpr int shown_runs = 6;
  std::string out;
  int runs = 0;
  for (std::size_t i = 0; i < frames.size();) {
    std::size_t end = i;
    while (end + 1 < frames.size() && frames[end + 1] == frames[end] + 1) ++end;
    if (++runs > shown_runs) {
      append_format(out, " and %d more", {static_cast<int>(frames.size() - i)});
      break;
    }
    if (!out.empty()) out += ", ";
    out += std::to_string(frames[i]);
    if (end > i) out += "-" + std::to_string(frames[end]);
    i = end + 1;
  }
  return out;
}

}  // namespace

StillMotion::StillMotion(const Job& job)
    : job_(job),
      variables_(std::clamp(static_cast<int>(job.settings.var_count), 0, static_cast<int>(max_vars))),
      decimals_(job.settings.decimals),
      // Values two last decimals or more apart are written apart: only
      // closer ones are written out to compare.
      near_(2 / std::pow(10.0, job.settings.decimals)) {
  needed_.fill(decimals_);
}

void StillMotion::see(int frame, const float* values) {
  if (decimals_ >= max_decimals) return;
  // The frame's row is looked at as a whole first, every variable's place
  // of it, the unused ones 0.
  bool close = false;
  for (std::size_t i = 0; i < max_vars; ++i) {
    const double apart = std::fabs(static_cast<double>(values[i]) - before_[i]);
    close = close || (apart != 0 && apart <= near_);
  }
  for (int i = 0; close && frame > 1 && i < variables_; ++i) {
    const double apart = std::fabs(static_cast<double>(values[i]) - before_[i]);
    char a[max_value_length];
    char b[max_value_length];
    if (apart == 0 || apart > near_ || value_text(a, values[i], decimals_) != value_text(b, before_[i], decimals_)) {
      continue;
    }
    // Motion that even the most decimals cannot show is not named.
    int n = decimals_ + 1;
    while (n <= max_decimals && value_text(a, values[i], n) == value_text(b, before_[i], n)) ++n;
    if (n > max_decimals) continue;
    still_[i].push_back(frame);
    needed_[i] = std::max(needed_[i], n);
  }
  std::copy(values, values + max_vars, before_.begin());
}

std::string StillMotion::said() const {
  std::string out;
  for (int i = 0; i < variables_; ++i) {
    if (still_[i].empty()) continue;
    append_format(out,
                  "\n      Warning: %s moves, but its value at %d decimals stands still from the\n"
                  "      frame before on frames %s:\n"
                  "      decimals = %d would move it on every frame.\n",
                  {job_.var_table[i].name.value, decimals_, frame_runs(still_[i]), needed_[i]});
  }
  return out;
}

}  // namespace framewise
