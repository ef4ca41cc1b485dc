#include "dialogue/answer_reading.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "common/program_end.h"
#include "dialogue/number_grammar.h"
#include "platform/console.h"

namespace framewise {
namespace {

auto answer_line_peek(std::size_t from) {
  return [from](std::size_t i) -> int {
    std::size_t at = from + i;
    return at < answer_line.size() ? static_cast<unsigned char>(answer_line[at]) : -1;
  };
}

std::size_t skip_answer_blanks() {
  std::size_t i = 0;
  while (i < answer_line.size() && is_blank(static_cast<unsigned char>(answer_line[i]))) ++i;
  return i;
}

auto console_lookahead = [](std::size_t i) { return console_peek(i); };

// Skips blanks and line ends before a number; nothing more can come once the
// input has ended, so the program ends there.
void skip_pending_blanks() {
  for (;;) {
    int c = console_peek();
    if (c == end_of_input) end_program(0);
    if (!is_blank(c)) return;
    console_consume();
  }
}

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

void read_answer_line() {
  if (console_peek() == end_of_input) end_program(0);
  // One character beyond the capacity is kept, so that a carriage return in
  // that place can still be recognised as part of the line end.
  std::string line;
  std::size_t length = 0;
  bool ended_by_line_feed = false;
  for (int c = console_peek(); c != end_of_input; c = console_peek()) {
    console_consume();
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
  answer_line = line;
}

void scan_answer(Text& field) {
  std::size_t start = skip_answer_blanks();
  std::size_t end = start;
  while (end < answer_line.size() && !is_blank(static_cast<unsigned char>(answer_line[end]))) ++end;
  if (end > start) assign_text(field, std::string_view(answer_line).substr(start, end - start));
}

void scan_answer(std::int16_t& field) {
  IntegerMatch match = match_integer(answer_line_peek(skip_answer_blanks()));
  if (match.length > 0) field = match.value;
}

void scan_answer(char& field) {
  if (!answer_line.empty()) field = answer_line.front();
}

void read_number(std::int16_t& field) {
  skip_pending_blanks();
  IntegerMatch match = match_integer(console_lookahead);
  if (match.length == 0) return;
  console_consume(match.length);
  field = match.value;
}

void read_number(float& field) {
  skip_pending_blanks();
  std::size_t length = match_decimal(console_lookahead);
  if (length == 0) return;
  std::string text;
  text.reserve(length);
  for (std::size_t i = 0; i < length; ++i) text.push_back(static_cast<char>(console_peek(i)));
  console_consume(length);
  field = decimal_to_float(text);
}

void discard_pending_input() {
  for (int c = console_peek(); c != end_of_input; c = console_peek()) {
    console_consume();
    if (c == '\n') return;
  }
}

}  // namespace framewise
