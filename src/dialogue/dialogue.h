// The questions of an interview and the dialogue's memory between them. One
// Dialogue lives for the whole run: what it remembers from one question to
// the next, and from one interview to the next, shapes later answers.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "dialogue/answer_reading.h"
#include "job/job_record.h"
#include "platform/console.h"
#include "shared/misread_answer.h"

namespace framewise {

class Dialogue {
 public:
  // `editing`: the questions go over a job file's answers (--edit), and
  // every empty answer keeps the one the job holds, as its brackets show.
  explicit Dialogue(Console& console, bool editing = false) : console_(console), answers_(console), editing_(editing) {}

  // The thirteen job-level questions.
  void ask_job_settings(JobSettings& settings);

  // Name, frames and values of each of the var_count variables: clamps the
  // frames to the job's range. How each then moves is worked out from them
  // (settle_job_motion).
  void ask_variables(const JobSettings& settings, VarTable& var_table);

  // Asks whether the job is right and gives the answer's first character.
  char ask_confirmation();

  // The number answers of the latest interview that were read other than
  // typed, in the order asked.
  const std::vector<MisreadAnswer>& misread_answers() const { return misread_; }

 private:
  void ask_variable(const JobSettings& settings, AnimVar& v, int index);
  float ask_value(std::string_view prompt, std::string answer, float kept, bool& empty);
  template <class Number>
  TypedNumber read_pending(Number& field);
  void note_count(std::string_view answer, const TypedNumber& typed, int kept, std::string_view bound);
  void note_frame(std::string answer, const TypedNumber& typed, int read, int kept, std::string_view bound);

  Console& console_;
  AnswerReader answers_;
  const bool editing_;

  // Receives every frame answer and is never reset: a failed frame read
  // keeps the last answer, clamp included, so "x" at a start frame gives the
  // first frame and then the same at the end frame.
  std::int16_t frame_answer_ = 0;
  // Receives every value answer, set to 0 before each value question: a
  // failed value read gives 0, never the value read before it.
  float value_answer_ = 0;
  // Never reset: an empty confirmation repeats the previous interview's
  // answer, and in the first interview (none yet) leaves.
  char confirm_answer_ = 0;

  std::vector<MisreadAnswer> misread_;
  // The pending input holds a word that a number question could not read,
  // which the questions after it meet again: it is noted once.
  bool stuck_ = false;
};

}  // namespace framewise
