// The shapes of typed numbers, matched over any source of characters that
// can be looked ahead into: the answer line or the pending console input.
// `peek(i)` gives the i-th character from the current position, or a
// negative value past the end.
#pragma once

#include <cstddef>
#include <cstdint>

namespace framewise {

inline bool is_blank(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

inline bool is_digit(int c) { return c >= '0' && c <= '9'; }

struct IntegerMatch {
  std::size_t length;  // 0: no integer here
  std::int16_t value;
};

// Optional sign and decimal digits. A number past the range of a 16-bit
// signed integer is held at the range's end (32767 or -32768), as strtol
// holds a long, so that a too large answer never turns into a small or
// negative one.
template <class Peek>
IntegerMatch match_integer(Peek peek) {
  std::size_t i = 0;
  bool negative = false;
  if (peek(i) == '+' || peek(i) == '-') negative = peek(i++) == '-';
  if (!is_digit(peek(i))) return {0, 0};
  // Counted no further than one past the largest magnitude, 32768.
  constexpr unsigned limit = 32768;
  unsigned magnitude = 0;
  for (; is_digit(peek(i)); ++i) {
    magnitude = magnitude * 10u + static_cast<unsigned>(peek(i) - '0');
    if (magnitude > limit) magnitude = limit;
  }
  if (negative) return {i, static_cast<std::int16_t>(-static_cast<int>(magnitude))};
  return {i, static_cast<std::int16_t>(magnitude < limit ? magnitude : limit - 1)};
}

// Length of the decimal number at the start, 0 if there is none: optional
// sign, digits, optional point with digits, optional exponent (e or E,
// optional sign, digits), at least one digit in the mantissa. An exponent
// without digits is not part of the number.
template <class Peek>
std::size_t match_decimal(Peek peek) {
  std::size_t i = 0;
  if (peek(i) == '+' || peek(i) == '-') ++i;
  std::size_t digits = 0;
  for (; is_digit(peek(i)); ++i) ++digits;
  if (peek(i) == '.') {
    std::size_t after = i + 1;
    for (; is_digit(peek(after)); ++after) ++digits;
    if (digits > 0) i = after;
  }
  if (digits == 0) return 0;
  if (peek(i) == 'e' || peek(i) == 'E') {
    std::size_t j = i + 1;
    if (peek(j) == '+' || peek(j) == '-') ++j;
    if (is_digit(peek(j))) {
      while (is_digit(peek(j))) ++j;
      i = j;
    }
  }
  return i;
}

}  // namespace framewise
