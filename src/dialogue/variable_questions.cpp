#include <algorithm>
#include <array>
#include <string_view>

#include "dialogue/dialogue.h"
#include "schedule/motion.h"
#include "shared/console_text.h"
#include "shared/text_format.h"

namespace framewise {
namespace {

constexpr std::array<std::string_view, 4> ordinal_suffixes = {"st", "nd", "rd", "th"};

}  // namespace

float Dialogue::ask_value(std::string_view prompt) {
  write_text(console_, prompt);
  value_answer_ = 0;
  answers_.read_number(value_answer_);
  return value_answer_;
}

void Dialogue::ask_variable(const JobSettings& settings, AnimVar& v, int index) {
  v.mode = Linear;
  v.keys.clear();  // the interview moves a variable from its start to its end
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

  if (v.start_value == v.end_value) v.mid_value = ask_value("\n What is the Ping-Pong Mid Value: ");
  settle_motion(v);
  answers_.discard_pending_input();
}

void Dialogue::ask_variables(const JobSettings& settings, VarTable& var_table) {
  for (int i = 0; i < settings.var_count; ++i) ask_variable(settings, var_table[i], i);
}

}  // namespace framewise
