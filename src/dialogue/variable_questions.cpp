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

// `kept`: an edited job file's value, which an empty line keeps and a
// word that is no number leaves; otherwise a failed read gives 0. Sets
// `empty` where the answer was an empty line.
float Dialogue::ask_value(std::string_view prompt, std::string answer, float kept, bool& empty) {
  write_text(console_, prompt);
  empty = editing_ && answers_.take_empty_line();
  if (empty) return kept;
  value_answer_ = editing_ ? kept : 0;
  const TypedNumber typed = read_pending(value_answer_);
  if (!typed.is_number && !typed.text.empty()) {
    std::array<char, max_fixed_length> shown;
    misread_.push_back(
        {std::move(answer), typed.text, std::string(shown.data(), format_fixed(shown.data(), value_answer_, 2)), ""});
  }
  return value_answer_;
}

void Dialogue::ask_variable(const JobSettings& settings, AnimVar& v, int index) {
  // An edited job file's variable: what each empty answer keeps, and, where
  // every answer is empty, a curve the interview cannot ask, kept whole.
  const AnimVar given = v;
  bool all_empty = editing_;
  bool empty = false;
  v.mode = PingPongMode::Linear;
  v.keys.clear();  // the interview moves a variable from its start to its end
  write_text(console_, format_text("\n Enter the name of the %d%s variable [4 char max]: ",
                                   {index + 1, ordinal_suffixes[std::min(index, 3)]}));
  answers_.read_answer_line();
  answers_.scan_answer(v.name);
  all_empty = all_empty && v.name.value == given.name.value &&
              answers_.answer_line().find_first_not_of(" \t\v\f\r") == std::string::npos;

  const auto answer = [index](std::string_view what) {
    return format_text("the %s of variable %d", {what, index + 1});
  };
  // A frame question: an edited file's frame stands in frame_answer_ first,
  // so that an empty line or a failed read keeps it. The clamps change
  // frame_answer_ itself, which a failed read then keeps.
  const auto ask_frame = [&](std::string_view prompt, int kept) {
    write_text(console_, prompt);
    if (editing_) frame_answer_ = static_cast<std::int16_t>(kept);
    empty = editing_ && answers_.take_empty_line();
    all_empty = all_empty && empty;
    return empty ? TypedNumber{} : read_pending(frame_answer_);
  };
  const auto value = [&](std::string_view prompt, std::string_view what, float kept) {
    const float read = ask_value(prompt, answer(what), kept, empty);
    all_empty = all_empty && empty;
    return read;
  };
  const auto start_kept = [&](int frame) {
    return frame == 0 || frame >= settings.last_frame() ? static_cast<int>(settings.first_frame) : frame;
  };
  const int given_start = start_kept(static_cast<int>(given.start_frame));
  TypedNumber typed = ask_frame(
      format_text("\n Enter the starting frame [%d] : ", {editing_ ? given_start : settings.first_frame}), given_start);
  int read = frame_answer_;
  frame_answer_ = static_cast<std::int16_t>(start_kept(frame_answer_));
  note_frame(answer("starting frame"), typed, read, frame_answer_, "the first frame");
  v.start_frame = frame_answer_;
  v.start_value = value("\n Enter the starting value : ", "starting value", given.start_value);

  const int given_end = static_cast<int>(given.end_frame);
  typed = ask_frame(format_text("\n Enter the ending frame (not > %d) : ", {settings.last_frame()}),
                    given_end == 0 || given_end > settings.last_frame() ? settings.last_frame() : given_end);
  read = frame_answer_;
  if (frame_answer_ == 0) frame_answer_ = settings.last_frame();
  if (frame_answer_ > settings.last_frame()) frame_answer_ = settings.last_frame();
  note_frame(answer("ending frame"), typed, read, frame_answer_, "the last frame");
  v.end_frame = frame_answer_;
  v.end_value = value("\n Enter the ending value  : ", "ending value", given.end_value);

  if (v.start_value == v.end_value) {
    v.mid_value = value("\n What is the Ping-Pong Mid Value: ", "mid value", given.mid_value);
  }
  // The rest of the last answer's line goes, unless that answer was an
  // empty line, already taken whole.
  if (!empty) answers_.discard_pending_input();
  stuck_ = false;
  if (all_empty && given.is_curve()) v = given;
}

// Relies on ask_job_settings having capped var_count at the table's size; a count of zero or less
// asks nothing.
void Dialogue::ask_variables(const JobSettings& settings, VarTable& var_table) {
  for (int i = 0; i < settings.var_count; ++i) ask_variable(settings, var_table[i], i);
}

}  // namespace framewise
