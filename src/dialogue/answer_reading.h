// The four ways a typed answer reaches the job. Answers read as a whole
// line keep the field on an empty line; numbers read straight from the
// input skip empty lines and wait for a number.
#pragma once

#include <cstdint>
#include <string>

#include "job/job_record.h"
#include "platform/console.h"

namespace framewise {

// A number answer as it was typed: the number's own text, or, where no
// number came, the word that stood in its place (empty: nothing typed).
struct TypedNumber {
  bool is_number = false;
  std::string text;
};

class AnswerReader {
 public:
  explicit AnswerReader(Console& console) : console_(console) {}

  // Reads the next line into the answer line; at the end of the input the
  // program ends with status 0.
  void read_answer_line();
  const std::string& answer_line() const { return answer_line_; }

  // Takes one item from the answer line; an answer without such an item
  // keeps the field. The kind follows the field: a word for text, a 16-bit
  // integer held at its range's ends, or the line's first character.
  void scan_answer(BoundedText& field) const;
  TypedNumber scan_answer(std::int16_t& field) const;
  void scan_answer(char& field) const;

  // Reads one number from the pending input, skipping blanks and line ends.
  // If what follows is not a number, the field keeps its value and the text
  // stays pending. The end of the input while skipping blanks ends the
  // program.
  TypedNumber read_number(std::int16_t& field);
  TypedNumber read_number(float& field);

  // Whether the next number answer is an empty line, which is then taken:
  // nothing but blanks before a line end, on a line that has given no
  // number yet. The end of a line that gave one is passed over, so that
  // "1 -2" answers two questions and the Enter after it none. The end of
  // the input ends the program.
  bool take_empty_line();

  // Drops the rest of the current line, its line feed included.
  void discard_pending_input();

 private:
  std::size_t skip_answer_blanks() const;
  void skip_pending_blanks();
  TypedNumber pending_text(std::size_t length, bool is_number);

  Console& console_;
  // Every answer read as a whole line, at most answer_line_capacity
  // characters; the scans take their items from it.
  std::string answer_line_;
  // A number has been read since the last line end taken.
  bool line_gave_number_ = false;
};

}  // namespace framewise
