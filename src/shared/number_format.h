// Fixed-point numbers as the summary and the script show them: rounded half
// away from zero on the value's exact decimal expansion (0.125 gives 0.13,
// 2.5 gives 3), at most 16 significant digits with any integer positions
// beyond them written as 0, a minus sign kept on a negative value that
// rounds to zero (-0.00), and no sign on a zero of either sign.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace framewise {

// Enough for the sign, 39 integer digits, the point and two decimals.
inline constexpr std::size_t max_fixed_length = 48;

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

// Writes one variable's values, frame after frame, with two decimals as
// format_fixed does. A slow ramp shows the same text on many frames running,
// so a value whose rounded hundredths and sign are those of the value before
// is copied from the text before instead of being formatted again.
class TwoDecimalsColumn {
 public:
  // `out` must have room for max_fixed_length bytes, written or not.
  char* write(char* out, float value) {
    std::uint32_t rounded;
    if (!short_hundredths(value, rounded)) {  // beyond the texts kept here
      last_key_ = no_key;
      return format_fixed(out, value, 2);
    }
    // The text is the rounded hundredths and the sign as it shows: none on a
    // zero of either sign.
    const std::uint64_t key = std::uint64_t{rounded} << 1 | static_cast<std::uint64_t>(value < 0);
    if (key != last_key_) {
      last_key_ = key;
      last_size_ = static_cast<std::size_t>(format_hundredths(last_text_, rounded, value < 0) - last_text_);
    }
    std::memcpy(out, last_text_, sizeof last_text_);  // a fixed size: a few moves, no call
    return out + last_size_;
  }

 private:
  static constexpr std::uint64_t no_key = ~std::uint64_t{0};
  std::uint64_t last_key_ = no_key;
  // At most a sign, 6 digits, the point and two decimals.
  char last_text_[16] = {};
  std::size_t last_size_ = 0;
};

}  // namespace framewise
