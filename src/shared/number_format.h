// Fixed-point numbers as the summary and the script show them: rounded half
// away from zero on the value's exact decimal expansion (0.125 gives 0.13,
// 2.5 gives 3), at most 16 significant digits with any integer positions
// beyond them written as 0, a minus sign kept on a negative value that
// rounds to zero (-0.00), and no sign on a zero of either sign.
#pragma once

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace framewise {

// Enough for the sign, 39 integer digits, the point and two decimals.
inline constexpr std::size_t max_fixed_length = 48;

// Room for a value of nine decimals, the most it is written with.
inline constexpr std::size_t max_value_length = max_fixed_length + 7;

// Writes `value` with 0 or 2 decimals at `out` and returns the end.
char* format_fixed(char* out, float value, int decimals);

// The usual case of two decimals, a value below a million: a float has 24
// significant bits, so |value| x 100 is exact in a double, and adding one
// half is exact wherever the sum can reach 1; the whole part of the sum is
// the value in hundredths rounded half away from zero. False for any other
// value (a larger one, an infinity, not a number).
inline bool short_hundredths(float value, std::uint32_t& rounded) {
  const double hundredths = std::fabs(static_cast<double>(value)) * 100.0;
  if (!(hundredths < 99999999.5)) return false;
  rounded = static_cast<std::uint32_t>(hundredths + 0.5);  // NOLINT(bugprone-incorrect-roundings): exact, see above
  return true;
}

namespace number_format_detail {

inline constexpr char digit_pairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

}  // namespace number_format_detail

// Writes n in decimal at `out` (at most 20 characters) and returns the end.
char* format_unsigned(char* out, std::uint64_t n);

// Writes a value that short_hundredths rounded, with its sign, at `out` and
// returns the end: the integer digits without leading zeros (one at least),
// the point and two decimals. Values of a few digits, the usual ones, take a
// short way of their own; inline, as every value of the script comes here.
inline char* format_hundredths(char* out, std::uint32_t hundredths, bool negative) {
  using number_format_detail::digit_pairs;
  if (negative) *out++ = '-';
  const std::uint32_t whole = hundredths / 100;
  const std::uint32_t cents = hundredths % 100;
  if (whole < 10) {
    *out++ = static_cast<char>('0' + whole);
  } else if (whole < 100) {
    std::memcpy(out, digit_pairs + 2 * std::size_t{whole}, 2);
    out += 2;
  } else if (whole < 1000) {
    *out = static_cast<char>('0' + whole / 100);
    std::memcpy(out + 1, digit_pairs + 2 * std::size_t{whole % 100}, 2);
    out += 3;
  } else if (whole < 10000) {
    std::memcpy(out, digit_pairs + 2 * std::size_t{whole / 100}, 2);
    std::memcpy(out + 2, digit_pairs + 2 * std::size_t{whole % 100}, 2);
    out += 4;
  } else {
    out = format_unsigned(out, whole);
  }
  *out = '.';
  std::memcpy(out + 1, digit_pairs + 2 * std::size_t{cents}, 2);
  return out + 3;
}

namespace number_format_detail {

// For each whole part below 1000: its digits as the low bytes, the first
// digit lowest, and their count in the top byte.
inline constexpr std::array<std::uint32_t, 1000> whole_texts = [] {
  std::array<std::uint32_t, 1000> texts{};
  for (std::uint32_t n = 0; n < 1000; ++n) {
    const std::uint32_t ones = '0' + n % 10;
    const std::uint32_t tens = '0' + n / 10 % 10;
    const std::uint32_t hundreds = '0' + n / 100;
    if (n < 10) {
      texts[n] = 1u << 24 | ones;
    } else if (n < 100) {
      texts[n] = 2u << 24 | ones << 8 | tens;
    } else {
      texts[n] = 3u << 24 | ones << 16 | tens << 8 | hundreds;
    }
  }
  return texts;
}();

// The text of rounded hundredths below 100000, with its sign, as the bytes
// of a word from its lowest on; gives its length. Without a branch: the
// widths and signs of a curve's values follow no pattern a processor could
// guess.
inline std::size_t short_hundredths_word(std::uint32_t rounded, bool negative, std::uint64_t& word) {
  const std::uint32_t whole = rounded / 100;
  const std::uint32_t cents = rounded - whole * 100;
  const std::uint32_t entry = whole_texts[whole];
  const unsigned digits = entry >> 24;
  std::uint16_t cent_digits;
  std::memcpy(&cent_digits, digit_pairs + 2 * std::size_t{cents}, 2);
  // The integer digits, then the point and two decimals ...
  const std::uint64_t point_and_cents = std::uint64_t{'.'} | std::uint64_t{cent_digits} << 8;
  const std::uint64_t text = (entry & 0xFFFFFF) | point_and_cents << (8 * digits);
  // ... and the sign in front.
  const std::uint64_t signed_text = text << 8 | '-';
  word = negative ? signed_text : text;
  return digits + 3 + std::size_t{negative};
}

}  // namespace number_format_detail

// What format_fixed writes with two decimals, the way of every value of a
// script: inline, and for the usual values, below 1000, put together in a
// register and stored as one word. `out` must have room for
// max_fixed_length bytes, written or not.
inline char* format_two_decimals(char* out, float value) {
  std::uint32_t rounded;
  if constexpr (std::endian::native == std::endian::little) {
    if (short_hundredths(value, rounded) && rounded < 100000) {
      std::uint64_t word;
      const std::size_t size = number_format_detail::short_hundredths_word(rounded, value < 0, word);
      std::memcpy(out, &word, sizeof word);  // a fixed size: one move, no call
      return out + size;
    }
  }
  return format_fixed(out, value, 2);
}

// Writes `value` with `decimals` decimals, 2 to 9, at `out` and returns the
// end, rounded as the two-decimal values are. `out` must have room for
// max_value_length bytes.
char* format_decimals(char* out, float value, int decimals);

}  // namespace framewise
