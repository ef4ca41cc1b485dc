#include "dialogue/answer_reading.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <utility>

#include "dialogue/number_grammar.h"
#include "shared/program_end.h"

namespace framewise {
namespace {

// The nearest 32-bit float to the decimal text, rounded once; beyond the
// float range it is held at the largest finite float.
float decimal_to_float(const std::string& text) {
  float value = std::strtof(text.c_str(), nullptr);
  if (std::isinf(value)) {
    constexpr float largest = std::numeric_limits<float>::max();
    return std::signbit(value) ? -largest : largest;
  }
  return value;
}

}  // namespace

std::size_t AnswerReader::skip_answer_blanks() const {
  std::size_t i = 0;
  while (i < answer_line_.size() && is_blank(static_cast<unsigned char>(answer_line_[i]))) ++i;
  return i;
}

// Skips blanks and line ends before a number; nothing more can come once the
// input has ended, so the program ends there.
void AnswerReader::skip_pending_blanks() {
  for (;;) {
    int c = console_.peek();
    if (c == end_of_input) end_program();
    if (!is_blank(c)) return;
    console_.consume();
    if (c == '\n') line_gave_number_ = false;
  }
}

bool AnswerReader::take_empty_line() {
  for (;;) {
    const int c = console_.peek();
    if (c == end_of_input) end_program();
    if (!is_blank(c)) return false;
    console_.consume();
    if (c != '\n') continue;
    if (!line_gave_number_) return true;
    line_gave_number_ = false;
  }
}

void AnswerReader::read_answer_line() {
  if (console_.peek() == end_of_input) end_program();
  // One character beyond the capacity is kept, so that a carriage return in
  // that place can still be recognised as part of the line end.
  std::string line;
  std::size_t length = 0;
  bool ended_by_line_feed = false;
  for (int c = console_.peek(); c != end_of_input; c = console_.peek()) {
    console_.consume();
    if (c == '\n') {
      ended_by_line_feed = true;
      break;
    }
    if (line.size() <= answer_line_capacity) line.push_back(static_cast<char>(c));
    ++length;
  }
  if (ended_by_line_feed && length == line.size() && !line.empty() && line.back() == '\r') {
    line.pop_back();
  }
  std::size_t nul = line.find('\0');
  if (nul != std::string::npos) line.resize(nul);
  if (line.size() > answer_line_capacity) line.resize(answer_line_capacity);
  answer_line_ = std::move(line);
  line_gave_number_ = false;
}

void AnswerReader::scan_answer(BoundedText& field) const {
  std::size_t start = skip_answer_blanks();
  std::size_t end = start;
  while (end < answer_line_.size() && !is_blank(static_cast<unsigned char>(answer_line_[end]))) ++end;
  if (end > start) field.assign(std::string_view(answer_line_).substr(start, end - start), answer_line_);
}

TypedNumber AnswerReader::scan_answer(std::int16_t& field) const {
  const std::size_t from = skip_answer_blanks();
  IntegerMatch match = match_integer([this, from](std::size_t i) -> int {
    std::size_t at = from + i;
    return at < answer_line_.size() ? static_cast<unsigned char>(answer_line_[at]) : -1;
  });
  if (match.length > 0) {
    field = match.value;
    return {true, answer_line_.substr(from, match.length)};
  }
  std::size_t end = from;
  while (end < answer_line_.size() && !is_blank(static_cast<unsigned char>(answer_line_[end]))) ++end;
  return {false, answer_line_.substr(from, end - from)};
}

void AnswerReader::scan_answer(char& field) const {
  if (!answer_line_.empty()) field = answer_line_.front();
}

// The pending number's `length` characters, or where there is none the
// word that stands there, as far as a word is shown.
TypedNumber AnswerReader::pending_text(std::size_t length, bool is_number) {
  constexpr std::size_t shown = 40;
  TypedNumber typed{is_number, {}};
  for (std::size_t i = 0; is_number ? i < length : i < shown; ++i) {
    const int c = console_.peek(i);
    if (!is_number && (c == end_of_input || is_blank(c))) break;
    typed.text.push_back(static_cast<char>(c));
  }
  return typed;
}

TypedNumber AnswerReader::read_number(std::int16_t& field) {
  skip_pending_blanks();
  IntegerMatch match = match_integer([this](std::size_t i) { return console_.peek(i); });
  TypedNumber typed = pending_text(match.length, match.length > 0);
  if (match.length == 0) return typed;
  console_.consume(match.length);
  line_gave_number_ = true;
  field = match.value;
  return typed;
}

TypedNumber AnswerReader::read_number(float& field) {
  skip_pending_blanks();
  std::size_t length = match_decimal([this](std::size_t i) { return console_.peek(i); });
  TypedNumber typed = pending_text(length, length > 0);
  if (length == 0) return typed;
  console_.consume(length);
  line_gave_number_ = true;
  field = decimal_to_float(typed.text);
  return typed;
}

void AnswerReader::discard_pending_input() {
  for (int c = console_.peek(); c != end_of_input; c = console_.peek()) {
    console_.consume();
    if (c == '\n') break;
  }
  line_gave_number_ = false;
}

}  // namespace framewise
