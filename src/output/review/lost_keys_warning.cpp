/*
 * Lists the variables in use that had keys and are not curves now, numbered from 1 although the
 * table counts from 0.
 */
#include "output/review/lost_keys_warning.h"

#include "shared/text_format.h"

namespace framewise {

std::string lost_keys_warning(const Job& job, const std::array<bool, max_vars>& had_keys) {
  std::string out;
  for (int i = 0; i < job.settings.var_count; ++i) {
    const AnimVar& v = job.var_table[i];
    // A variable that is still a curve has lost nothing.
    if (!had_keys[i] || v.is_curve()) continue;
    if (out.empty()) {
      out =
          "\n      Warning: the job file moved these variables through keys; the interview\n"
          "      moves them from their start to their end values instead:\n";
    }
    append_format(out, "        variable %d (%s)\n", {i + 1, v.name.value});
  }
  return out;
}

}  // namespace framewise
