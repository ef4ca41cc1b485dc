#include "output/review/still_motion_warning.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "schedule/frame_walk.h"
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

std::string still_motion_warning(const Job& job) {
  const JobSettings& s = job.settings;
  const int variables = std::clamp(static_cast<int>(s.var_count), 0, static_cast<int>(max_vars));
  const int decimals = s.decimals;
  if (variables == 0 || decimals >= max_decimals) return {};
  // Each variable's frames that stand still, and the decimals that move it.
  std::vector<std::vector<int>> still(static_cast<std::size_t>(variables));
  std::vector<int> needed(static_cast<std::size_t>(variables), decimals);
  std::vector<float> before(static_cast<std::size_t>(variables));
  FrameWalk walk(job.var_table, variables, s.first_frame);
  char a[max_value_length];
  char b[max_value_length];
  for (int frame = 1; frame <= s.total_frames; ++frame) {
    const float* values = walk.values_at(frame);
    for (int i = 0; frame > 1 && i < variables; ++i) {
      if (values[i] == before[i] || value_text(a, values[i], decimals) != value_text(b, before[i], decimals)) continue;
      // Motion that even the most decimals cannot show is not named.
      int n = decimals + 1;
      while (n <= max_decimals && value_text(a, values[i], n) == value_text(b, before[i], n)) ++n;
      if (n > max_decimals) continue;
      still[i].push_back(frame);
      needed[i] = std::max(needed[i], n);
    }
    std::copy(values, values + variables, before.begin());
  }
  std::string out;
  for (int i = 0; i < variables; ++i) {
    if (still[i].empty()) continue;
    append_format(out,
                  "\n      Warning: %s moves, but its value at %d decimals stands still from the\n"
                  "      frame before on frames %s:\n"
                  "      decimals = %d would move it on every frame.\n",
                  {job.var_table[i].name.value, decimals, frame_runs(still[i]), needed[i]});
  }
  return out;
}

}  // namespace framewise
