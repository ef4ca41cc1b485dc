#include "shared/number_format.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace framewise {
namespace {

constexpr int max_significant_digits = 16;

constexpr const char* digit_pairs = number_format_detail::digit_pairs;

// Writes the `count` lowest digits of n, zeros in front where n has fewer.
template <class Unsigned>
void write_digits(char* out, Unsigned n, int count) {
  while (count >= 2) {
    count -= 2;
    std::memcpy(out + count, digit_pairs + 2 * (n % 100), 2);
    n /= 100;
  }
  if (count == 1) out[0] = static_cast<char>('0' + n % 10);
}

constexpr std::uint64_t powers_of_ten[20] = {1ULL,
                                             10ULL,
                                             100ULL,
                                             1000ULL,
                                             10000ULL,
                                             100000ULL,
                                             1000000ULL,
                                             10000000ULL,
                                             100000000ULL,
                                             1000000000ULL,
                                             10000000000ULL,
                                             100000000000ULL,
                                             1000000000000ULL,
                                             10000000000000ULL,
                                             100000000000000ULL,
                                             1000000000000000ULL,
                                             10000000000000000ULL,
                                             100000000000000000ULL,
                                             1000000000000000000ULL,
                                             10000000000000000000ULL};

// log10 from the bit width (1233/4096 is just above log10(2)), corrected once.
// Zero counts as one digit.
int digit_count(std::uint64_t n) {
  n |= 1;
  int guess = static_cast<int>((std::bit_width(n) * 1233) >> 12);
  return guess + (n >= powers_of_ten[guess] ? 1 : 0);
}

char* write_unsigned(char* out, std::uint64_t n) {
  int count = digit_count(n);
  write_digits(out, n, count);
  return out + count;
}

// n is the value times 10^decimals, already rounded. Two decimals below 10^8
// never come here: format_fixed writes them through format_hundredths.
char* write_scaled(char* out, std::uint64_t n, int decimals) {
  if (decimals == 0) return write_unsigned(out, n);
  out = write_unsigned(out, n / 100);
  *out++ = '.';
  std::memcpy(out, digit_pairs + 2 * (n % 100), 2);
  return out + 2;
}

constexpr std::uint64_t limb_base = 1000000000;  // nine decimal digits a limb
constexpr int max_limbs = 5;                     // 2^128 < 10^45
constexpr int first_large_exponent = 23;
constexpr int last_large_exponent = 104;  // 2^24 x 2^104 = 2^128

// 2^e in base 10^9 limbs, least significant first, for every exponent a
// large float can have.
struct PowerOfTwo {
  std::uint64_t limbs[max_limbs];
};

constexpr auto powers_of_two = [] {
  std::array<PowerOfTwo, last_large_exponent + 1> table{};
  PowerOfTwo power{{1, 0, 0, 0, 0}};
  for (int e = 0; e <= last_large_exponent; ++e) {
    table[e] = power;
    std::uint64_t carry = 0;
    for (std::uint64_t& limb : power.limbs) {
      std::uint64_t doubled = limb * 2 + carry;
      limb = doubled % limb_base;
      carry = doubled / limb_base;
    }
  }
  return table;
}();

// A whole number mantissa x 2^exponent, too large for 64 bits: its decimal
// digits come from base 10^9 limbs, then are cut to the significant digits.
// Rare, and kept apart so that the usual values take a lean path.
[[gnu::noinline]] char* write_large_integer(char* out, std::uint32_t mantissa, int exponent, int decimals) {
  std::uint64_t limbs[max_limbs];
  std::uint64_t carry = 0;
  int used = 0;
  for (int i = 0; i < max_limbs; ++i) {
    std::uint64_t product = powers_of_two[exponent].limbs[i] * mantissa + carry;
    limbs[i] = product % limb_base;
    carry = product / limb_base;
    if (limbs[i] != 0) used = i + 1;
  }
  char digits[max_limbs * 9];
  char* end = write_unsigned(digits, limbs[used - 1]);
  for (int i = used - 2; i >= 0; --i) {
    write_digits(end, limbs[i], 9);
    end += 9;
  }
  int count = static_cast<int>(end - digits);
  if (count > max_significant_digits) {
    bool round_up = digits[max_significant_digits] >= '5';
    std::memset(digits + max_significant_digits, '0', count - max_significant_digits);
    for (int i = max_significant_digits - 1; round_up && i >= 0; --i) {
      round_up = digits[i] == '9';
      digits[i] = round_up ? '0' : static_cast<char>(digits[i] + 1);
    }
    if (round_up) *out++ = '1';
  }
  std::memcpy(out, digits, count);
  out += count;
  if (decimals > 0) {
    *out++ = '.';
    std::memset(out, '0', static_cast<std::size_t>(decimals));
    out += decimals;
  }
  return out;
}

// A value as mantissa x 2^exponent, its sign written at `out`, which moves
// past it. No infinity or NaN is shown: held as a stored value is, at the
// largest finite float or at 0. A zero of either sign has no sign; any
// other negative value keeps it, even when it rounds to zero.
struct Binary {
  std::uint32_t mantissa;
  int exponent;
};
Binary signed_binary(char*& out, float value) {
  if (std::isnan(value)) value = 0.0f;
  if (std::isinf(value)) value = std::copysign(std::numeric_limits<float>::max(), value);
  const auto bits = std::bit_cast<std::uint32_t>(value);
  const std::uint32_t biased = (bits >> 23) & 0xFF;
  Binary binary{bits & 0x7FFFFF, -149};
  if (biased != 0) {
    binary.mantissa |= 0x800000;
    binary.exponent = static_cast<int>(biased) - 150;
  }
  if (binary.mantissa != 0 && (bits >> 31) != 0) *out++ = '-';
  return binary;
}

}  // namespace

char* format_unsigned(char* out, std::uint64_t n) { return write_unsigned(out, n); }

char* format_fixed(char* out, float value, int decimals) {
  std::uint32_t hundredths;
  // None on a zero of either sign.
  if (decimals == 2 && short_hundredths(value, hundredths)) return format_hundredths(out, hundredths, value < 0);
  const auto [mantissa, exponent] = signed_binary(out, value);
  // Other counts of decimals than 2 write a large value without any.
  if (exponent >= first_large_exponent) return write_large_integer(out, mantissa, exponent, decimals == 2 ? 2 : 0);

  // Below 2^46 the scaled value fits 64 bits exactly and has at most 16
  // digits; it is rounded by adding half of the dropped binary place. The
  // scaled mantissa is below 2^31, so from a shift of 33 on it rounds to 0.
  std::uint64_t scaled = static_cast<std::uint64_t>(mantissa) * (decimals == 2 ? 100 : 1);
  std::uint64_t rounded;
  if (exponent >= 0) {
    rounded = scaled << exponent;
  } else if (exponent >= -32) {
    rounded = (scaled + (std::uint64_t{1} << (-exponent - 1))) >> -exponent;
  } else {
    rounded = 0;
  }
  return write_scaled(out, rounded, decimals);
}

namespace {

char* format_decimals_exactly(char* out, float value, int decimals);

// The usual value with `D` decimals, D up to 8: |value| x 10^D is exact in
// a double (24 bits times at most 27), and below 2^52 adding one half is
// exact too, so the whole part of the sum is the value in units of the
// last decimal rounded half away from zero. Any other value takes the
// exact way.
template <int D>
char* format_short_decimals(char* out, float value) {
  constexpr std::uint64_t scale = powers_of_ten[D];
  const double scaled = std::fabs(static_cast<double>(value)) * static_cast<double>(scale);
  if (!(scaled < 0x1p52)) return format_decimals_exactly(out, value, D);
  const auto rounded = static_cast<std::uint64_t>(scaled + 0.5);  // NOLINT(bugprone-incorrect-roundings): exact
  if (value < 0) *out++ = '-';
  const std::uint64_t whole = rounded / scale;
  std::uint64_t fraction = rounded - whole * scale;
  if (std::endian::native == std::endian::little && whole < 1000) {
    // The usual whole part, up to three digits, as one store.
    const std::uint32_t entry = number_format_detail::whole_texts[whole];
    const std::uint32_t digits = entry & 0xFFFFFF;
    std::memcpy(out, &digits, sizeof digits);
    out += entry >> 24;
  } else {
    out = write_unsigned(out, whole);
  }
  *out++ = '.';
  // The decimals, a pair at a time from the last, their count fixed.
  for (int at = D; at >= 2; at -= 2) {
    std::memcpy(out + at - 2, digit_pairs + 2 * (fraction % 100), 2);
    fraction /= 100;
  }
  if constexpr (D % 2 == 1) out[0] = static_cast<char>('0' + fraction);
  return out + D;
}

}  // namespace

char* format_decimals(char* out, float value, int decimals) {
  switch (decimals) {
    case 2:
      return format_two_decimals(out, value);
    case 3:
      return format_short_decimals<3>(out, value);
    case 4:
      return format_short_decimals<4>(out, value);
    case 5:
      return format_short_decimals<5>(out, value);
    case 6:
      return format_short_decimals<6>(out, value);
    case 7:
      return format_short_decimals<7>(out, value);
    case 8:
      return format_short_decimals<8>(out, value);
    default:
      return format_decimals_exactly(out, value, decimals);
  }
}

namespace {

char* format_decimals_exactly(char* out, float value, int decimals) {
  const auto [mantissa, exponent] = signed_binary(out, value);
  if (exponent >= first_large_exponent) return write_large_integer(out, mantissa, exponent, decimals);
  std::uint64_t whole;
  std::uint64_t fraction = 0;
  if (exponent >= 0) {
    // A whole number below 2^47: no decimal but zeros.
    whole = std::uint64_t{mantissa} << exponent;
  } else {
    // Scaled by 10^decimals the value is below 2^54 and exact; rounded half
    // away from zero by adding half of the dropped binary place. From a
    // shift of 63 on it rounds to 0.
    const std::uint64_t scaled = std::uint64_t{mantissa} * powers_of_ten[decimals];
    const std::uint64_t rounded = -exponent >= 63 ? 0 : (scaled + (std::uint64_t{1} << (-exponent - 1))) >> -exponent;
    whole = rounded / powers_of_ten[decimals];
    fraction = rounded % powers_of_ten[decimals];
  }
  out = write_unsigned(out, whole);
  *out++ = '.';
  write_digits(out, fraction, decimals);
  return out + decimals;
}

}  // namespace

}  // namespace framewise
