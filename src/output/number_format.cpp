#include "output/number_format.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "job/stored_float.h"

namespace framewise {
namespace {

constexpr int max_significant_digits = 16;

char* write_unsigned(char* out, std::uint64_t n) {
  char digits[20];
  int count = 0;
  do {
    digits[count++] = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n != 0);
  while (count > 0) *out++ = digits[--count];
  return out;
}

// n is the value times 10^decimals, already rounded.
char* write_scaled(char* out, std::uint64_t n, int decimals) {
  if (decimals == 0) return write_unsigned(out, n);
  out = write_unsigned(out, n / 100);
  *out++ = '.';
  *out++ = static_cast<char>('0' + n / 10 % 10);
  *out++ = static_cast<char>('0' + n % 10);
  return out;
}

// A whole number mantissa x 2^exponent, too large for 64 bits: its decimal
// digits come from base 10^9 limbs, then are cut to the significant digits.
char* write_large_integer(char* out, std::uint32_t mantissa, int exponent, int decimals) {
  constexpr std::uint64_t limb_base = 1000000000;
  std::uint64_t limbs[6] = {mantissa, 0, 0, 0, 0, 0};
  int used = 1;
  while (exponent > 0) {
    int shift = exponent < 29 ? exponent : 29;
    exponent -= shift;
    std::uint64_t carry = 0;
    for (int i = 0; i < used; ++i) {
      std::uint64_t product = (limbs[i] << shift) + carry;
      limbs[i] = product % limb_base;
      carry = product / limb_base;
    }
    if (carry != 0) limbs[used++] = carry;
  }
  char digits[64];
  char* end = write_unsigned(digits, limbs[used - 1]);
  for (int i = used - 2; i >= 0; --i) {
    char* limb_end = end + 9;
    for (char* p = limb_end; p != end;) {
      *--p = static_cast<char>('0' + limbs[i] % 10);
      limbs[i] /= 10;
    }
    end = limb_end;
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
  if (decimals == 2) {
    std::memcpy(out, ".00", 3);
    out += 3;
  }
  return out;
}

}  // namespace

char* format_fixed(char* out, float value, int decimals) {
  if (!std::isfinite(value)) value = store_float(value);
  std::uint32_t bits = std::bit_cast<std::uint32_t>(value);
  std::uint32_t biased = (bits >> 23) & 0xFF;
  std::uint32_t mantissa = bits & 0x7FFFFF;
  int exponent = -149;
  if (biased != 0) {
    mantissa |= 0x800000;
    exponent = static_cast<int>(biased) - 150;
  }
  if (mantissa == 0) return write_scaled(out, 0, decimals);
  if (bits >> 31) *out++ = '-';

  // Below 2^46 the scaled value fits 64 bits exactly and has at most 16
  // digits; there it is rounded by adding half of the dropped binary place.
  if (exponent >= 23) return write_large_integer(out, mantissa, exponent, decimals);
  std::uint64_t scaled = static_cast<std::uint64_t>(mantissa) * (decimals == 2 ? 100 : 1);
  if (exponent >= 0) return write_scaled(out, scaled << exponent, decimals);
  int shift = -exponent;
  // scaled < 2^31: from a shift of 33 on it is below half of the last place.
  if (shift > 32) return write_scaled(out, 0, decimals);
  std::uint64_t rounded = (scaled + (std::uint64_t{1} << (shift - 1))) >> shift;
  return write_scaled(out, rounded, decimals);
}

}  // namespace framewise
