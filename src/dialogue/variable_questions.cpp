/*
 * Asks each variable's name, frames and values and stores the answers straight in the variable
 * table. The name is read as a whole line, but the numbers come from the pending input, so several
 * typed on one line answer several questions in turn. Answers that were read other than typed are
 * added to misread_, which ask_job_settings empties when an interview begins.
 */
#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include "dialogue/dialogue.h"
#include "shared/console_text.h"
#include "shared/number_format.h"
#include "shared/text_format.h"

namespace framewise {
namespace {

// The index is held at 3, so the fourth variable and every later one take "th". That suits the 16
// variables ask_job_settings allows; a 21st would need "st" again.
constexpr std::array<std::string_view, 4> ordinal_suffixes = {"st", "nd", "rd", "th"};

}  // namespace

template <class Number>
TypedNumber Dialogue::read_pending(Number& field) {
  TypedNumber typed = answers_.read_number(field);
  if (typed.is_number) {
    stuck_ = false;
  } else {
    // An empty text tells note_frame and ask_value that there is nothing to note, so one stray
    // word does not fill the list once per question.
    if (stuck_) typed.text.clear();
    stuck_ = true;
  }
  return typed;
}

// A frame of 0 asks for the default frame, which is no misreading. `read`:
// the frame as read, before the job's bounds; `bound`: what they made it.
void Dialogue::note_frame(std::string answer, const TypedNumber& typed, int read, int kept, std::string_view bound) {
  if (typed.text.empty()) return;
  if (!typed.is_number) {
    misread_.push_back({std::move(answer), typed.text, std::to_string(kept), ""});
    return;
  }
  // Compared as a wide number because the field is already held to 16 bits: with a last frame of
  // 48, a typed 40000 is read as 32767 and kept as 48, so the last frame is named as the bound.
  const long long value = std::strtoll(typed.text.c_str(), nullptr, 10);
  if (value == 0 || value == kept) return;
  misread_.push_back(
      {std::move(answer), typed.text, std::to_string(kept), kept != read ? std::string(bound) : "a 16-bit limit"});
}

float Dialogue::ask_value(std::string_view prompt, std::string answer) {
  write_text(console_, prompt);
  value_answer_ = 0;
  const TypedNumber typed = read_pending(value_answer_);
  if (!typed.is_number && !typed.text.empty()) {
    std::array<char, max_fixed_length> kept;
    misread_.push_back(
        {std::move(answer), typed.text, std::string(kept.data(), format_fixed(kept.data(), value_answer_, 2)), ""});
  }
  return value_answer_;
}

void Dialogue::ask_variable(const JobSettings& settings, AnimVar& v, int index) {
  v.mode = PingPongMode::Linear;
  v.keys.clear();  // the interview moves a variable from its start to its end
  write_text(console_, format_text("\n Enter the name of the %d%s variable [4 char max]: ",
                                   {index + 1, ordinal_suffixes[std::min(index, 3)]}));
  answers_.read_answer_line();
  answers_.scan_answer(v.name);

  const auto answer = [index](std::string_view what) {
    return format_text("the %s of variable %d", {what, index + 1});
  };
  // The clamps change frame_answer_ itself, which a failed read then keeps.
  write_text(console_, format_text("\n Enter the starting frame [%d] : ", {settings.first_frame}));
  TypedNumber typed = read_pending(frame_answer_);
  int read = frame_answer_;
  if (frame_answer_ == 0) frame_answer_ = settings.first_frame;
  // A start on the last frame falls back as well, not only one past it: in frames 1 to 48, 47
  // stands but 48 gives 1.
  if (frame_answer_ >= settings.last_frame) frame_answer_ = settings.first_frame;
  note_frame(answer("starting frame"), typed, read, frame_answer_, "the first frame");
  v.start_frame = frame_answer_;
  v.start_value = ask_value("\n Enter the starting value : ", answer("starting value"));

  write_text(console_, format_text("\n Enter the ending frame (not > %d) : ", {settings.last_frame}));
  typed = read_pending(frame_answer_);
  read = frame_answer_;
  if (frame_answer_ == 0) frame_answer_ = settings.last_frame;
  if (frame_answer_ > settings.last_frame) frame_answer_ = settings.last_frame;
  note_frame(answer("ending frame"), typed, read, frame_answer_, "the last frame");
  v.end_frame = frame_answer_;
  v.end_value = ask_value("\n Enter the ending value  : ", answer("ending value"));

  // Two values that could not be read are both 0, so they lead to this question too.
  if (v.start_value == v.end_value) {
    v.mid_value = ask_value("\n What is the Ping-Pong Mid Value: ", answer("mid value"));
  }
  // The last number leaves its line feed pending; without this the next variable's name would be
  // read from that remainder. A word that blocked the questions goes with it, hence the reset of
  // stuck_.
  answers_.discard_pending_input();
  stuck_ = false;
}

// Relies on ask_job_settings having capped var_count at the table's size; a count of zero or less
// asks nothing.
void Dialogue::ask_variables(const JobSettings& settings, VarTable& var_table) {
  for (int i = 0; i < settings.var_count; ++i) ask_variable(settings, var_table[i], i);
}

}  // namespace framewise
