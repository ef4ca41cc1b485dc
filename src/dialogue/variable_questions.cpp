#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "dialogue/dialogue.h"
#include "job/stored_float.h"
#include "shared/console_text.h"
#include "shared/text_format.h"

namespace framewise {
namespace {

constexpr std::array<std::string_view, 4> ordinal_suffixes = {"st", "nd", "rd", "th"};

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

}  // namespace

float Dialogue::ask_value(std::string_view prompt) {
  write_text(console_, prompt);
  value_answer_ = 0;
  answers_.read_number(value_answer_);
  return value_answer_;
}

void Dialogue::ask_variable(const JobSettings& settings, AnimVar& v, int index) {
  v.mode = Linear;
  write_text(console_, format_text("\n Enter the name of the %d%s variable [4 char max]: ",
                                   {index + 1, ordinal_suffixes[std::min(index, 3)]}));
  answers_.read_answer_line();
  answers_.scan_answer(v.name);

  // The clamps change frame_answer_ itself, which a failed read then keeps.
  write_text(console_, format_text("\n Enter the starting frame [%d] : ", {settings.first_frame}));
  answers_.read_number(frame_answer_);
  if (frame_answer_ == 0) frame_answer_ = settings.first_frame;
  if (frame_answer_ >= settings.last_frame) frame_answer_ = settings.first_frame;
  v.start_frame = frame_answer_;
  v.start_value = ask_value("\n Enter the starting value : ");

  write_text(console_, format_text("\n Enter the ending frame (not > %d) : ", {settings.last_frame}));
  answers_.read_number(frame_answer_);
  if (frame_answer_ == 0) frame_answer_ = settings.last_frame;
  if (frame_answer_ > settings.last_frame) frame_answer_ = settings.last_frame;
  v.end_frame = frame_answer_;
  v.end_value = ask_value("\n Enter the ending value  : ");

  if (v.start_value == v.end_value) ask_ping_pong(v);
  set_step(v);
  answers_.discard_pending_input();
}

// For a variable whose start and end values are equal: asks the mid value
// and places the one or two mid frames.
void Dialogue::ask_ping_pong(AnimVar& v) {
  v.mid_value = ask_value("\n What is the Ping-Pong Mid Value: ");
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

void Dialogue::ask_variables(const JobSettings& settings, VarTable& var_table) {
  for (int i = 0; i < settings.var_count; ++i) ask_variable(settings, var_table[i], i);
}

}  // namespace framewise
