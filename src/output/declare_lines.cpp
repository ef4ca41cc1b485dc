/*
 * Builds each variable's line head once, so write() only copies it per frame, and totals the room
 * write() needs.
 */
#include "output/declare_lines.h"

#include <algorithm>
#include <cstring>

namespace framewise {

DeclareLines::DeclareLines(const Job& job) : decimals_(job.settings.decimals) {
  const int variables = std::max<int>(job.settings.var_count, 0);
  for (int i = 0; i < variables; ++i) {
    Line line;
    const std::string head = std::string(declare_head) + job.var_table[i].name.value + std::string(declare_tail);
    // write() repeats this test to pick the buffer; change both together.
    if (head.size() <= head_room) {
      std::memcpy(line.head.data(), head.data(), head.size());
    } else {
      line.long_head = head;
    }
    line.head_size = head.size();
    lines_.push_back(line);
    // A short head still copies head_room bytes, hence the larger size.
    room_ += std::max(head_room, head.size()) + max_value_length + 2;
  }
}

}  // namespace framewise
