#include "dialogue/variable_questions.h"

#include <algorithm>
#include <cmath>

#include "common/console_text.h"
#include "common/text_format.h"
#include "dialogue/answer_reading.h"
#include "job/stored_float.h"

namespace framewise {
namespace {

float read_value(std::string_view prompt) {
  write_text(prompt);
  value_answer = 0;
  read_number(value_answer);
  return value_answer;
}

// A zero divisor gives a step of 0: such a variable never reaches the frames
// that would use it.
float quotient(double dividend, double divisor) { return divisor == 0 ? 0.0f : store_float(dividend / divisor); }

void set_step(AnimVar& v) {
  if (v.mode == Linear) {
    v.step =
        quotient(static_cast<double>(v.end_value) - v.start_value, static_cast<double>(v.end_frame) - v.start_frame);
    return;
  }
  float rise = store_float(static_cast<double>(v.mid_value) - v.start_value);
  float run = store_float(static_cast<double>(v.mid_frame) - v.start_frame);
  v.step = quotient(rise, run);
}

void ask_variable(AnimVar& v, int index) {
  v.mode = Linear;
  write_text(format_text("\n Enter the name of the %d%s variable [4 char max]: ",
                         {index + 1, ordinal_suffixes[std::min(index, 3)]}));
  read_answer_line();
  scan_answer(v.name);

  // The clamps change frame_answer itself, which a failed read then keeps.
  write_text(format_text("\n Enter the starting frame [%d] : ", {job.first_frame}));
  read_number(frame_answer);
  if (frame_answer == 0) frame_answer = job.first_frame;
  if (frame_answer >= job.last_frame) frame_answer = job.first_frame;
  v.start_frame = frame_answer;
  v.start_value = read_value("\n Enter the starting value : ");

  write_text(format_text("\n Enter the ending frame (not > %d) : ", {job.last_frame}));
  read_number(frame_answer);
  if (frame_answer == 0) frame_answer = job.last_frame;
  if (frame_answer > job.last_frame) frame_answer = job.last_frame;
  v.end_frame = frame_answer;
  v.end_value = read_value("\n Enter the ending value  : ");

  if (v.start_value == v.end_value) ask_ping_pong(v);
  set_step(v);
  discard_pending_input();
}

}  // namespace

void ask_ping_pong(AnimVar& v) {
  v.mid_value = read_value("\n What is the Ping-Pong Mid Value: ");
  // An even number of frames from start to end, both included, holds the mid
  // value on two frames.
  double frames_remainder = std::fmod(static_cast<double>(v.start_frame) - v.end_frame + 1, 2.0);
  v.mode = frames_remainder == 0 ? TwinPeak : SinglePeak;
  if (v.mode == TwinPeak) {
    v.mid_frame = store_float(v.start_frame + ((static_cast<double>(v.end_frame) - 1) - v.start_frame) * 0.5);
    v.mid_frame2 = store_float(static_cast<double>(v.mid_frame) + 1);
  } else {
    v.mid_frame = store_float(v.start_frame + (static_cast<double>(v.end_frame) - v.start_frame) * 0.5);
  }
}

void ask_variables() {
  for (int i = 0; i < job.var_count; ++i) ask_variable(var_table[i], i);
}

}  // namespace framewise
