// Each variable's "#declare NAME = VALUE;" line, as the shell script's
// records and the INI job's include file give a frame's values: the heads
// made once, each value in the job's decimals.
#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "job/job_record.h"
#include "shared/number_format.h"

namespace framewise {

class DeclareLines {
 public:
  explicit DeclareLines(const Job& job);

  std::size_t count() const { return lines_.size(); }
  // "#declare NAME = " of variable i, as many bytes as it has.
  std::size_t head_size(std::size_t i) const { return lines_[i].head_size; }
  // The most that write() touches past `out`: each head is copied whole,
  // then its value at its longest, ";" and the line end.
  std::size_t room() const { return room_; }

  // The lines of `values`, one a variable, at `out`; returns their end.
  char* write(char* out, const float* values) const {
    // Bounds in locals: every byte stored through a char pointer could be
    // the vector's own, so its members would be read again after each.
    const Line* const lines = lines_.data();
    const std::size_t count = lines_.size();
    const int decimals = decimals_;
    for (std::size_t i = 0; i < count; ++i) {
      const Line& line = lines[i];
      if (line.head_size <= head_room) {
        std::memcpy(out, line.head.data(), head_room);  // a fixed size: a few moves, no call
      } else {
        std::memcpy(out, line.long_head.data(), line.head_size);
      }
      out += line.head_size;
      out = decimals == 2 ? format_two_decimals(out, values[i]) : format_decimals(out, values[i], decimals);
      *out++ = ';';
      *out++ = '\n';
    }
    return out;
  }

 private:
  static constexpr std::string_view declare_head = "#declare ";
  static constexpr std::string_view declare_tail = " = ";
  static constexpr std::size_t head_room = declare_head.size() + var_name_capacity + declare_tail.size();

  struct Line {
    // "#declare NAME = ", copied whole: the bytes past it are overwritten by
    // the value or lie in the room.
    std::array<char, head_room> head = {};
    std::size_t head_size = 0;
    // The head of a name longer than a DOS job's, which a job file for
    // the other kinds may give, copied as long as it is.
    std::string long_head;
  };

  int decimals_;
  std::vector<Line> lines_;
  std::size_t room_ = 0;
};

}  // namespace framewise
