#include "output/values_table.h"

#include <algorithm>
#include <string_view>

#include "schedule/frame_walk.h"
#include "shared/number_format.h"

namespace framewise {
namespace {

// A name as one CSV field: in double quotes, its own doubled, where it
// holds a comma, a quote or a line end.
void append_field(std::string& table, std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
    table += text;
    return;
  }
  table += '"';
  for (char c : text) {
    if (c == '"') table += '"';
    table += c;
  }
  table += '"';
}

}  // namespace

std::string values_table(const Job& job) {
  const JobSettings& s = job.settings;
  const int variables = std::clamp(static_cast<int>(s.var_count), 0, static_cast<int>(max_vars));
  std::string table = "frame";
  for (int i = 0; i < variables; ++i) {
    table += ',';
    append_field(table, job.var_table[i].name.value);
  }
  table += '\n';
  FrameWalk walk(job.var_table, variables, s.first_frame);
  char number[max_value_length];
  for (int frame = 1; frame <= s.total_frames; ++frame) {
    table.append(number, format_unsigned(number, static_cast<unsigned>(frame)));
    const float* values = walk.values_at(frame);
    for (int i = 0; i < variables; ++i) {
      table += ',';
      table.append(number, format_decimals(number, values[i], s.decimals));
    }
    table += '\n';
  }
  return table;
}

}  // namespace framewise
